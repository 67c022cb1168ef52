#include "window/ChosenFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace {

std::string NameOf(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

} // namespace

TOpenedSystem ReadSystemFile(const QString& path, std::string_view sep)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, UnreadableFileText(NameOf(path), file.errorString().toStdString())};
    const QByteArray bytes = file.read(qint64(MaxSystemFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, UnreadableFileText(NameOf(path), file.errorString().toStdString())};
    return SystemFromFile(std::string_view(bytes.constData(), std::size_t(bytes.size())), NameOf(path), sep);
}

std::optional<std::string> WriteTranscript(const QString& path, const QString& paneText)
{
    const std::string text = TranscriptFileText(paneText.toStdString(), "\n");
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
        file.commit())
        return std::nullopt;
    return SaveFailedText(NameOf(path), file.errorString().toStdString());
}
