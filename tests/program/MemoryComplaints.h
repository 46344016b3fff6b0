#pragma once

#include <QString>

// Fails the test when what a process printed on stderr tells of broken memory use: a sanitizer's
// report, or the C library finding its heap broken.
void expectNoMemoryComplaint(const QString &errors);
