// The message boxes as the user meets them: real boxes, whose buttons read はい, いいえ, OK and
// キャンセル on every machine, whatever its language, and give their own answers.
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::MessageBox;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Button texts, sorted, as one readable line.
std::string buttonLine(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// What a shown box looked like.
struct SeenBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string buttons; // sorted: their order on the screen is the desktop's
};

// While the box that `show` opens is up: reads it, then presses the button reading `press`.
template<typename Show>
SeenBox showAndPress(const QString &press, Show show)
{
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->text(), box->windowTitle(), box->icon(), {}};
        QStringList texts;
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            texts.append(button->text());
            if (button->text() == press)
                pressed = button;
        }
        seen.buttons = buttonLine(texts);
        if (pressed)
            pressed->click();
        else
            box->done(-1);
    });
    show();
    return seen;
}

} // namespace

TEST(MessageBoxButtons, ReadJapaneseAndGiveTheirOwnAnswers)
{
    const struct
    {
        MsgButtons buttons;
        QStringList texts;
        const char *press;
        MsgAnswer answer;
    } cases[] = {
        {MsgButtons::Ok, {"OK"}, "OK", MsgAnswer::Ok},
        {MsgButtons::OkCancel, {"OK", "キャンセル"}, "キャンセル", MsgAnswer::Cancel},
        {MsgButtons::YesNo, {"はい", "いいえ"}, "はい", MsgAnswer::Yes},
        {MsgButtons::YesNo, {"はい", "いいえ"}, "いいえ", MsgAnswer::No},
        {MsgButtons::YesNoCancel, {"はい", "いいえ", "キャンセル"}, "キャンセル", MsgAnswer::Cancel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.press);
        MsgAnswer answer = MsgAnswer::Ok;
        const SeenBox seen = showAndPress(QString::fromUtf8(c.press), [&] {
            answer = MessageBox::show(QStringLiteral("今回の成績を保存します。よろしいですか？"),
                                      QStringLiteral("確認メッセージ"), MsgIcon::Question, c.buttons);
        });
        EXPECT_EQ(seen.buttons, buttonLine(c.texts));
        EXPECT_EQ(seen.title, QStringLiteral("確認メッセージ"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(MessageBoxButtons, ThePlainErrorBoxShowsTheTextAloneUnderTheProgramsTitle)
{
    const SeenBox seen = showAndPress(QStringLiteral("OK"), [] {
        MessageBox::showError(QStringLiteral("ファイルが見つかりません。"));
    });
    EXPECT_EQ(seen.text, QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(seen.title, platform::programTitle());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, "OK");
}

// The machine's language is fixed when the program starts: each language runs the button test
// in a copy of this test program started under it.
TEST(MessageBoxButtons, ReadJapaneseWhateverTheMachinesLanguage)
{
    for (const char *language : {"C", "en_US.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(language);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.insert(QString::fromLatin1(variable), QString::fromLatin1(language));
        QProcess copy;
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=MessageBoxButtons.ReadJapaneseAndGiveTheirOwnAnswers")});
        ASSERT_TRUE(copy.waitForFinished(60000));
        const QString output = QString::fromUtf8(copy.readAll());
        EXPECT_EQ(copy.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

TEST(MessageBoxOwner, IsTheActiveWindowAgainWithItsFocusWhereItWas)
{
    QWidget owner;
    auto *first = new QLineEdit(&owner);
    auto *second = new QLineEdit(&owner);
    second->move(0, 40);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    second->setFocus();
    showAndPress(QStringLiteral("OK"), [] { MessageBox::show(QStringLiteral("完了"), QStringLiteral("確認メッセージ"), MsgIcon::Information); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }));
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_NE(QApplication::focusWidget(), first);
}
