#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace platform {

// The page view of the help window: loads the pages, style sheets and pictures of qthelp://
// addresses from the help engine; relative links resolve to such addresses by themselves.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    HelpBrowser(QHelpEngineCore *engine, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngineCore *m_engine;
};

} // namespace platform
