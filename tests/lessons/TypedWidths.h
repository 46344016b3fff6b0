#pragma once

#include <QString>

// A stored answer as a learner types it with the input method in one width: every letter, digit,
// parenthesis and sign in half width, or every one of them in full width. Other characters stay.
QString halfWidthTyped(const QString &stored);
QString fullWidthTyped(const QString &stored);
