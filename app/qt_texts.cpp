#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

void TranslateQtTexts(QCoreApplication &application) {
    auto *russian = new QTranslator(&application);
    // qtbase alone: Qt's catalogue qt_ru.qm would load the translations of modules the
    // program does not use besides.
    const QString folder = QtTranslations();
    if (!russian->load(QStringLiteral("qtbase_ru"), folder)) {
        qWarning("physcalc: no qtbase_ru.qm in %s; Qt's own texts stay English",
                 qUtf8Printable(folder));
        delete russian;
        return;
    }
    QCoreApplication::installTranslator(russian);
}

}  // namespace app
