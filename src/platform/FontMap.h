#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The fonts the windows ask for by name ("ＭＳ 明朝", "ＭＳ Ｐゴシック", "Nimrod" ...) mapped to
// installed families once, at first use.
class FontMap
{
public:
    static QString familyFor(const QString &requestedFace);
    static QFont font(const QString &requestedFace, double points, bool bold = false, bool italic = false);
    // The font a control has when its window gives none.
    static QFont defaultFont();
};

} // namespace platform
