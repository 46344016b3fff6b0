#pragma once

#include "platform/HelpKeywordOrder.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
struct QHelpLink;

namespace platform {

class HelpBrowser;

// The help window: the help file's contents tree and keyword index beside the page shown.
// It runs beside the program (not modal) and there is one for the run: a later call brings the
// same window forward and switches it. Closing it unloads it. A help file that is missing or
// cannot be read opens nothing and reports nothing.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // The Help menu's "contents" item: the window at the contents page.
    static void showContents(const QString &helpFilePath);
    // The Help menu's keyword search: the window at its keyword index, the search line holding
    // searchText (empty: the whole index).
    static void showIndex(const QString &helpFilePath, const QString &searchText);

private:
    HelpWindow(const QString &collectionFile, const QString &helpFileStamp);
    static HelpWindow *windowFor(const QString &helpFilePath);

    void switchToContents();
    void switchToIndex(const QString &searchText);
    void placeOnScreen();
    void bringForward();
    void showContentsPage();
    void showDocuments(const QList<QHelpLink> &documents);
    void selectInContents(const QUrl &url);
    void applySearch();
    void sortIndex();
    void openTopic(const QModelIndex &item);

    QString m_helpFileStamp;
    QHelpEngine *m_engine;
    QTabWidget *m_tabs;
    QLineEdit *m_search;
    HelpBrowser *m_browser;
    // The contents page is asked for before the engine has read the contents tree.
    bool m_contentsPageWanted = false;
    HelpKeywordOrder m_keywordOrder;
};

} // namespace platform
