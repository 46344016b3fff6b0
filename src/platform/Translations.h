#pragma once

class QCoreApplication;
class QDialogButtonBox;
class QMessageBox;

namespace platform {

// The interface is Japanese on every machine: Qt's own dialogs and buttons speak Japanese
// whatever the machine's language. Loads Qt's Japanese translations into the application and
// makes Japanese the default locale; false when no translation file could be loaded.
bool installJapaneseTranslations(QCoreApplication &app);

// Gives the standard buttons "はい", "いいえ", "OK" and "キャンセル" their texts, so that they
// read so even where a translation is missing or a desktop theme names them otherwise.
void setButtonTexts(QDialogButtonBox &buttons);
void setButtonTexts(QMessageBox &box);

} // namespace platform
