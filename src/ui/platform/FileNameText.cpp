#include "ui/platform/FileNameText.h"

#include <QFile>

namespace goalvane {

QString fileNameText(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string fileNameBytes(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

} // namespace goalvane
