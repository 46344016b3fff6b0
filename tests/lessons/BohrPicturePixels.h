#pragma once

#include "lessons/BohrModel.h"

#include <QImage>

#include <array>

// What a painted Bohr model shows, read from its pixels (the image of the picture's inner area,
// at any device pixel ratio).

// The electrons painted, slot by slot: a blue disc at the slot's place.
std::array<bool, lessons::kElectronSlotCount> electronsPainted(const QImage &image);

// Whether the shell's yellow circle is painted: its line is found nearly all round the circle,
// wherever no electron place of the shell lies on it.
bool shellPainted(const QImage &image, lessons::Shell shell);
