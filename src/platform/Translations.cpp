#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace platform {

namespace {

// Qt's translation catalogues the program's windows draw on: widgets and dialogs, and the
// help window's contents and index.
constexpr const char *kCatalogues[] = {"qtbase_ja", "qt_help_ja"};

struct ButtonText
{
    QDialogButtonBox::StandardButton button;
    const char *text;
};

constexpr ButtonText kButtonTexts[] = {
    {QDialogButtonBox::Yes, "はい"},
    {QDialogButtonBox::No, "いいえ"},
    {QDialogButtonBox::Ok, "OK"},
    {QDialogButtonBox::Cancel, "キャンセル"},
};

} // namespace

bool installJapaneseTranslations(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    for (const char *catalogue : kCatalogues) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(catalogue), folder) && app.installTranslator(translator)) {
            loaded = true;
        } else {
            delete translator;
        }
    }
    return loaded;
}

void setButtonTexts(QDialogButtonBox &buttons)
{
    for (const ButtonText &entry : kButtonTexts) {
        if (QPushButton *button = buttons.button(entry.button))
            button->setText(QString::fromUtf8(entry.text));
    }
}

void setButtonTexts(QMessageBox &box)
{
    // A message box's standard buttons carry the same values as a button row's.
    for (const ButtonText &entry : kButtonTexts) {
        if (QAbstractButton *button = box.button(static_cast<QMessageBox::StandardButton>(entry.button)))
            button->setText(QString::fromUtf8(entry.text));
    }
}

} // namespace platform
