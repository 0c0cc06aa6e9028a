#include <QCoreApplication>

#include "app/qt_texts.h"

namespace app {

// Qt's own idea of its folder is that of the Qt it was built as, which a user's machine
// does not have.
QString QtTranslations() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

}  // namespace app
