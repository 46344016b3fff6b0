#include "support/LongFolder.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// 84 characters of three bytes: 252 bytes, within the 255 a folder name may have.
const QByteArray kFolderName = QFile::encodeName(QStringLiteral("成績記録").repeated(21));
constexpr int kNameMax = 255;

} // namespace

QString makeFolderOfLength(const QString &base, int bytes)
{
    QByteArray path = QFile::encodeName(base);
    if (!path.endsWith('/'))
        path += '/';
    while (path.size() < bytes) {
        const int room = bytes - int(path.size()) - 1; // for the name: the rest is its "/"
        if (room < 1) {
            ADD_FAILURE() << "no folder path of exactly " << bytes << " bytes in " << base.toStdString();
            break;
        }
        // Whole names while more than one is needed, then one that ends in ASCII letters to
        // come out at the byte.
        const QByteArray name = room > kNameMax ? kFolderName
                                                : kFolderName.left(room / 3 * 3) + QByteArray(room % 3, 'a');
        path += name;
        EXPECT_EQ(::mkdir(path.constData(), 0700), 0) << "folder of " << path.size() << " bytes";
        path += '/';
    }
    EXPECT_EQ(path.size(), bytes);
    return QFile::decodeName(path);
}
