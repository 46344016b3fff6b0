#pragma once

#include <QApplication>

namespace platform {

// The program's application object. It speaks Japanese whatever the machine's language. An event whose handler fails with an error that nothing
// caught is reported in the plain error box; the program and its windows go on.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace platform
