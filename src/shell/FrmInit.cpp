/*
 * Lets the user choose where the grade file lives and stores that choice. The constructor builds
 * the controls from a table, wires the two buttons and calls load(). load() reads pathflag and
 * pathname from the settings row into the option buttons and the folder box. apply() writes the
 * choice back, rebuilds the grade database path and opens the grade database from it. When
 * NeedSetup is 1, cancel(), a failed apply() and closing the window all end the program.
 */
#include "shell/FrmInit.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/SettingsRow.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

namespace {

using platform::ControlKind;

constexpr platform::FontLook kButtonFont{"ＭＳ Ｐゴシック", 12, true};
const platform::Look kClear{.transparent = true};

// Rows that name "Frame1" as their parent are placed inside that frame. Option1(0) is the program
// folder and Option1(1) is another folder.
const std::vector<platform::ControlRow> kControls = {
    {"Label1", ControlKind::Label, 540, 300, 4935, 1035,
     "成績ファイルをカレントフォルダー以外にコピーして利用する場合、別フォルダーを選択し、そのパス名を設定して下さい。",
     {"ＭＳ 明朝", 12}, nullptr, {.foreColor = QColor(0, 0, 128), .transparent = true}},
    {"Frame1", ControlKind::Frame, 540, 1290, 4875, 615, "成績ファイル場所の設定"},
    {"Option1(0)", ControlKind::OptionButton, 240, 240, 255, 255, "", {}, "Frame1"},
    {"Label3", ControlKind::Label, 540, 270, 1455, 195, "カレントフォルダー", {}, "Frame1", kClear},
    {"Option1(1)", ControlKind::OptionButton, 2715, 240, 255, 255, "", {}, "Frame1"},
    {"Label4", ControlKind::Label, 3000, 270, 1665, 225, "別フォルダー", {}, "Frame1", kClear},
    {"Label2", ControlKind::Label, 555, 2055, 1635, 315, "パスの設定", {"ＭＳ Ｐゴシック", 12, true}, nullptr, kClear},
    {"Text1", ControlKind::TextBox, 540, 2370, 4890, 375, "", {"ＭＳ Ｐゴシック", 11.25, true}},
    {"Command2", ControlKind::Button, 2520, 3000, 1395, 435, "ｷｬﾝｾﾙ", kButtonFont},
    {"Cmd1", ControlKind::Button, 4020, 3000, 1395, 435, "設　定", kButtonFont},
};

} // namespace

FrmInit::FrmInit()
    : Form(QStringLiteral("FrmInit"), QStringLiteral("初期設定（成績ファイルのパス変更）"),
           platform::BorderStyle::FixedDialog)
{
    m_controls.build(client(), kControls);
    setShowInTaskbar(false);
    // This is ticked before load(), so a load that throws still leaves the program folder chosen.
    option(0)->setChecked(true);
    connect(m_controls.get<QPushButton>(QStringLiteral("Cmd1")), &QPushButton::clicked, this, &FrmInit::apply);
    connect(m_controls.get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this, &FrmInit::cancel);
    load();
}

QRadioButton *FrmInit::option(int index) const
{
    return m_controls.get<QRadioButton>(QStringLiteral("Option1(%1)").arg(index));
}

void FrmInit::load()
{
    setOuterSizeTwips(6270, 4200);
    placeAt(2);
    auto *folder = m_controls.get<QLineEdit>(QStringLiteral("Text1"));
    try {
        engine::Recordset row = common::openSettingsRow();
        const short pathflag = engine::toInt16(row.field(QStringLiteral("pathflag")));
        const QString pathname = engine::toText(row.field(QStringLiteral("pathname")));
        row.close();
        // Only a pathflag of 1 shows the stored pathname. Any other value, such as 0 or 5, ticks
        // the program folder and shows the program's own path.
        if (pathflag == 1) {
            option(1)->setChecked(true);
            folder->setText(pathname);
        } else {
            option(0)->setChecked(true);
            folder->setText(common::GetAppPath());
        }
    } catch (const engine::EngineError &error) {
        // The window still opens, with the program folder chosen and no folder text.
        platform::MessageBox::showError(error);
    }
}

void FrmInit::apply()
{
    common::AppState &state = common::appState();
    const platform::MsgAnswer answer = platform::MessageBox::show(
        QStringLiteral("データファイルのパスを更新します。よろしいですか？"), QStringLiteral("確認メッセージ"),
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes)
        return;
    try {
        // The text box is read only when the other folder is ticked. The folder is normalised
        // once, so the same string is both stored and used to form the path.
        const bool otherFolder = option(1)->isChecked();
        const short pathflag = otherFolder ? 1 : 0;
        const QString folder =
            common::normalizedFolder(otherFolder ? m_controls.get<QLineEdit>(QStringLiteral("Text1"))->text() : common::GetAppPath());

        engine::Recordset row = common::openSettingsRow();
        row.edit();
        row.setField(QStringLiteral("pathflag"), int(pathflag));
        row.setField(QStringLiteral("pathname"), folder);
        row.update();
        row.close();

        // The settings row is updated before the database is opened. If openGradeDb throws, the
        // row already holds the new place.
        common::formGradeDbPath(folder, pathflag);
        common::openGradeDb();
        platform::MessageBox::show(QStringLiteral("設定の更新が完了しました！"), QStringLiteral("確認メッセージ"),
                                   platform::MsgIcon::Information);
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
        // NeedSetup 1 means the run has no question database, so a setting that fails cannot be
        // retried.
        if (state.NeedSetup == 1) {
            platform::MessageBox::show(QStringLiteral("強制終了します！"), QStringLiteral("強制終了"),
                                       platform::MsgIcon::Information);
            platform::endProgram();
        }
        // Returning here leaves the window open, so the user can correct the folder.
        return;
    }
    close();
}

void FrmInit::cancel()
{
    if (common::appState().NeedSetup == 1) {
        platform::endProgram();
        return;
    }
    close();
}

void FrmInit::onUnload()
{
    // Without a question database nothing can follow this window: closing it ends the run.
    if (common::appState().NeedSetup == 1 && !platform::isProgramEnding())
        platform::endProgram();
}

} // namespace shell
