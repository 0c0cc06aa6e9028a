/*
 * Asks Qt at run time where its translations lie instead of naming a path.
 */
#include <QLibraryInfo>

#include "app/qt_texts.h"

namespace app {

QString QtTranslations() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace app
