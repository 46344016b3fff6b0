#include "shell/Opning.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/NewLine.h"
#include "common/SettingsRow.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "platform/Clock.h"
#include "platform/ControlStyle.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"
#include "shell/FrmInit.h"
#include "shell/MainWindowOpening.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace shell {

namespace {

using platform::ControlKind;

constexpr platform::FontLook kLetterFont{"ＭＳ Ｐゴシック", 26.25, true};
constexpr platform::FontLook kNumberFont{"ＭＳ Ｐゴシック", 48, true};
constexpr platform::FontLook kStarFont{"ＭＳ Ｐゴシック", 18, true};
constexpr platform::FontLook kWordFont{"Nimrod", 15.75, true, true};

// Oname(6), the number's shadow, stands under Oname(7); the labels are hidden until their tick.
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
// The picture's outer colour, for the strip at the right that the picture leaves uncovered.
const QColor kPictureEdge(0x6e, 0xaa, 0xff);

// A label of the splash in its first colour: one line, nothing behind it, hidden until its tick.
platform::Look hiddenLetters(const QColor &color)
{
    return {.foreColor = color, .transparent = true, .visible = false, .wordWrap = false};
}

// Oname(6), the number's shadow, stands under Oname(7).
const std::vector<platform::ControlRow> kControls = {
    {"Image1", ControlKind::Image, -60, -45, 4305, 3540, "", {}, nullptr,
     {.picture = platform::picturePainter(QStringLiteral("splash"))}},
    {"Shape1", ControlKind::Shape, 0, 0, 4260, 3480, "", {}, nullptr, {.outlineWidth = 2}},
    {"Oname(0)", ControlKind::Label, 540, 1335, 555, 540, "ネ", kLetterFont, nullptr, hiddenLetters(kWhite)},
    {"Oname(1)", ControlKind::Label, 990, 870, 510, 555, "リ", kLetterFont, nullptr, hiddenLetters(kWhite)},
    {"Oname(2)", ControlKind::Label, 1605, 630, 480, 570, "カ", kLetterFont, nullptr, hiddenLetters(kWhite)},
    {"Oname(3)", ControlKind::Label, 2085, 615, 555, 585, "モ", kLetterFont, nullptr, hiddenLetters(kWhite)},
    {"Oname(4)", ControlKind::Label, 2745, 885, 495, 615, "ス", kLetterFont, nullptr, hiddenLetters(kWhite)},
    {"Oname(5)", ControlKind::Label, 3180, 1320, 555, 570, "タ", kLetterFont, nullptr, hiddenLetters(kWhite)},
    {"Oname(6)", ControlKind::Label, 1425, 1725, 1425, 990, "７３", kNumberFont, nullptr, hiddenLetters(kYellow)},
    {"Oname(7)", ControlKind::Label, 1425, 1665, 1470, 900, "７３", kNumberFont, nullptr, hiddenLetters(kRed)},
    {"Oname(8)", ControlKind::Label, 3300, 345, 360, 420, "★", kStarFont, nullptr, hiddenLetters(kYellow)},
    {"Oname(9)", ControlKind::Label, 1335, 1380, 1170, 390, "t o r v i", kWordFont, nullptr, hiddenLetters(kGreen)},
};

constexpr int kLabelCount = 10;
constexpr int kTickMs = 150;
constexpr qint64 kShowMs = 3000;

} // namespace

Opning *Opning::start()
{
    auto *splash = new Opning;
    splash->show();
    return splash;
}

Opning::Opning()
    : Form(QStringLiteral("Opning"), QStringLiteral("Opning"), platform::BorderStyle::None),
      m_timer(new QTimer(this))
{
    // No title bar, no task-bar button.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    platform::setBackColor(client(), kPictureEdge);
    m_controls.build(client(), kControls);
    // A face wider than the one the splash was drawn with must not cut a word off.
    for (int i = 0; i < kLabelCount; ++i) {
        QLabel *label = oname(i);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &Opning::timerTick);

    // The design size and place, kept when the start-up steps stop early.
    setOuterSizeTwips(4275, 3480);
    placeAtTwips(3570, 2850);
    runStartUpSteps();
}

QLabel *Opning::oname(int index) const
{
    return m_controls.get<QLabel>(QStringLiteral("Oname(%1)").arg(index));
}

void Opning::runStartUpSteps()
{
    common::AppState &state = common::appState();
    state.NeedSetup = 0;
    state.NewLine = common::kNewLine;
    // Ticks that come while a message of these steps is open wait for the steps to end.
    m_timer->start();
    state.QuestionFileName = QStringLiteral("qkdmupo.pro");
    state.GradeFileName = QStringLiteral("seiseki.dat");
    state.HelpFilePath = common::GetAppPath() + QStringLiteral("qkdmupo.hlp");
    state.QuestionDbPath = common::GetAppPath() + state.QuestionFileName;
    try {
        bool questionDbFound = true;
        try {
            state.QuestionDb = engine::Database::open(state.QuestionDbPath);
        } catch (const engine::EngineError &error) {
            if (error.number() != engine::ErrorNo::FileNotFound)
                throw;
            questionDbFound = false;
            platform::MessageBox::show(QStringLiteral("プログラムデータファイルが見つかりません。") + common::kNewLine
                                           + QStringLiteral("初期設定をして下さい！"),
                                       QStringLiteral("エラーメッセージ"), platform::MsgIcon::Exclamation);
            state.NeedSetup = 1;
        }
        if (questionDbFound)
            readGradeFileLocation();
        setOuterSizeTwips(4285, 3540);
        placeAt(2);
        const QDateTime stepsEnded = platform::Clock::now();
        m_splashStart = platform::Clock::wholeSecondsSinceMidnight(stepsEnded);
        m_startMoment = stepsEnded.addMSecs(qint64(m_splashStart) * 1000 - stepsEnded.time().msecsSinceStartOfDay());
        m_revealCount = 0;
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
    }
    m_loading = false;
}

void Opning::readGradeFileLocation()
{
    engine::Recordset row = common::openSettingsRow();
    const short pathflag = engine::toInt16(row.field(QStringLiteral("pathflag")));
    const QString pathname = engine::toText(row.field(QStringLiteral("pathname")));
    row.close();
    common::formGradeDbPath(pathname, pathflag);
}

void Opning::timerTick()
{
    if (m_loading || m_handedOver)
        return;
    if (m_revealCount < kLabelCount) {
        oname(m_revealCount)->show();
        ++m_revealCount;
    }
    const bool secondSet = m_revealCount == kLabelCount && m_blinkOn;
    platform::setForeColor(oname(8), secondSet ? kGreen : kYellow);
    platform::setForeColor(oname(7), secondSet ? kYellow : kRed);
    platform::setForeColor(oname(6), secondSet ? kRed : kYellow);
    m_blinkOn = !m_blinkOn;
    if (handOverDue())
        handOver();
}

bool Opning::handOverDue() const
{
    // Start-up steps that stopped early leave no start time: the hand-over comes at once.
    if (!m_startMoment.isValid())
        return true;
    return m_startMoment.msecsTo(platform::Clock::now()) > kShowMs;
}

void Opning::handOver()
{
    m_handedOver = true;
    m_timer->stop();
    if (common::appState().NeedSetup == 1) {
        close();
        // The run without a question database ends in the settings window. The splash may be
        // gone once it returns: nothing of it is touched after this.
        (new FrmInit)->showModal();
        return;
    }
    showMainWindow();
    close();
}

void Opning::onUnload()
{
    m_timer->stop();
    try {
        common::openGradeDb();
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
    }
    // Closed before its hand-over (by the window manager): no window would follow, so the run
    // ends rather than go on with nothing on the screen.
    if (!m_handedOver)
        platform::endProgram();
}

} // namespace shell
