#include "platform/FontMap.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace platform {

namespace {

struct FontChoice
{
    const char *requested;
    const char *candidates; // installed families to try, in order, separated by '|'
};

// Mincho faces map to the IPA Mincho families, Gothic faces to IPA Gothic; the proportional
// ("Ｐ") faces to the proportional families. The display faces get the nearest look we have.
constexpr FontChoice kChoices[] = {
    {"ＭＳ 明朝", "IPAMincho|IPA明朝|Noto Serif CJK JP"},
    {"ＭＳ Ｐ明朝", "IPAPMincho|IPAP明朝|IPAMincho|Noto Serif CJK JP"},
    {"ＭＳ ゴシック", "IPAGothic|IPAゴシック|Noto Sans CJK JP"},
    {"ＭＳ Ｐゴシック", "IPAPGothic|IPAPゴシック|IPAGothic|Noto Sans CJK JP"},
    {"ＦＡ ぽぽる", "IPAPGothic|IPAPゴシック|IPAGothic"},
    {"Nimrod", "DejaVu Serif|Liberation Serif|IPAPMincho"},
};

QString firstInstalled(const QString &candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : candidates.split(QLatin1Char('|'))) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return candidates.section(QLatin1Char('|'), 0, 0);
}

} // namespace

QString FontMap::familyFor(const QString &requestedFace)
{
    static QHash<QString, QString> mapped;
    auto found = mapped.constFind(requestedFace);
    if (found != mapped.constEnd())
        return *found;
    QString family = requestedFace;
    for (const FontChoice &choice : kChoices) {
        if (requestedFace == QString::fromUtf8(choice.requested)) {
            family = firstInstalled(QString::fromUtf8(choice.candidates));
            break;
        }
    }
    mapped.insert(requestedFace, family);
    return family;
}

QFont FontMap::font(const QString &requestedFace, double points, bool bold, bool italic)
{
    QFont font(familyFor(requestedFace));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont FontMap::defaultFont()
{
    return font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
}

} // namespace platform
