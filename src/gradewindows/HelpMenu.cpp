/*
 * Adds the Help menu to a form. Each HelpItem index gets one item: its text comes from itemText
 * and its action calls runItem with the same index. The Separator index gets the text "-" and
 * runItem does nothing for it.
 */
#include "gradewindows/HelpMenu.h"

#include "common/AppState.h"
#include "gradewindows/FrmVer.h"
#include "platform/EventGuard.h"
#include "platform/Form.h"
#include "platform/HelpWindow.h"

#include <QAction>
#include <QMenu>

namespace gradewindows {

namespace {

// ItemCount must stay last because addHelpMenu loops from 0 up to it. A new item goes before it
// and needs a case in both itemText and runItem.
enum HelpItem { Contents = 0, KeywordSearch = 1, Separator = 2, Version = 3, ItemCount };

QString itemText(int index, VersionItem versionItem)
{
    switch (index) {
    case Contents: return QStringLiteral("目次(&D)");
    case KeywordSearch: return QStringLiteral("キーワードで検索(&S)");
    case Version:
        return versionItem == VersionItem::WithAccessKey ? QStringLiteral("バージョン情報(&A)")
                                                          : QStringLiteral("バージョン情報");
    default: return QStringLiteral("-");
    }
}

void runItem(int index, platform::Form &window)
{
    switch (index) {
    case Contents:
        platform::HelpWindow::showContents(common::appState().HelpFilePath);
        break;
    case KeywordSearch:
        platform::HelpWindow::showIndex(common::appState().HelpFilePath, QString());
        break;
    case Version:
        (new FrmVer)->showModal(&window);
        break;
    default:
        break;
    }
}

} // namespace

QMenu *addHelpMenu(platform::Form &window, VersionItem versionItem)
{
    QMenu *help = window.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("ヘルプ(&L)"));
    for (int i = 0; i < ItemCount; ++i) {
        QAction *item = window.addMenuItem(help, QStringLiteral("mnuHelpNo(%1)").arg(i), itemText(i, versionItem));
        // Connecting with &window as the context object ends the connection when the window is
        // destroyed. The lambda captures the window by reference, so it must not run after that.
        QObject::connect(item, &QAction::triggered, &window,
                         platform::guarded([&window, i] { runItem(i, window); }));
    }
    return help;
}

} // namespace gradewindows
