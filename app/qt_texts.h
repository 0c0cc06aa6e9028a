#pragma once

#include <QString>

class QCoreApplication;

namespace app {

// Qt's own texts in Russian, whatever the user's locale, as every other text of the program
// is: a field's context menu ("&Отменить действие", "&Вырезать", "Выделить всё"), the buttons
// of the boxes Qt draws. They come from Qt's translation qtbase_ru.qm in QtTranslations();
// where it cannot be loaded, Qt's English texts stay, with a warning.
void TranslateQtTexts(QCoreApplication &application);

// The folder of Qt's translations: on Linux Qt's own (Debian's qt6-translations-l10n), on
// Windows translations\ beside the program file, where its folder ships them.
QString QtTranslations();

}  // namespace app
