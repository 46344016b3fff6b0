#pragma once

#include <QString>
#include <QVector>

class QWidget;

namespace engine {
class EngineError;
}

namespace platform {

enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// One message box as it was asked for.
struct MessageRequest
{
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

// The one place that shows message boxes. Every window and routine asks here.
class MessageBox
{
public:
    static MsgAnswer show(const QString &text, const QString &title, MsgIcon icon,
                          MsgButtons buttons = MsgButtons::Ok);
    // The plain error box: the text alone, no icon, OK, the program's title.
    static void showError(const QString &text);
    static void showError(const engine::EngineError &error);

    // While a Recorder lives, boxes are not shown: each request is recorded and answered
    // from the queued answers, or by the first button when none is queued.
    class Recorder
    {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder &) = delete;
        Recorder &operator=(const Recorder &) = delete;

        void queueAnswer(MsgAnswer answer);
        const QVector<MessageRequest> &requests() const { return m_requests; }
        QStringList texts() const;
        void clear() { m_requests.clear(); }

    private:
        friend class MessageBox;
        QVector<MessageRequest> m_requests;
        QVector<MsgAnswer> m_answers;
    };

private:
    static Recorder *s_recorder;
};

} // namespace platform
