#pragma once

#include "ToolRunner.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

namespace velmora::test {

// A misbehaving checksum tool: a copy of the stand-in program named `name` in `folder`, doing `steps` (see
// StandInTool.cpp for the steps). `trailer` is added to the end of the copy's file, where a program's data may sit.
inline QString standInTool(const std::filesystem::path& folder, const std::string& name, const QByteArray& steps,
                           const QByteArray& trailer = {}) {
#ifdef _WIN32
    const char* const ending = ".exe";
#else
    const char* const ending = "";
#endif
    const auto program = folder / (name + ending);
    std::filesystem::copy_file(
        std::filesystem::u8path(
            (QCoreApplication::applicationDirPath() + "/velmora_stand_in_tool" + ending).toStdString()),
        program, std::filesystem::copy_options::overwrite_existing);
    const QString path = QString::fromStdU16String(program.u16string());
    if (!trailer.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::Append))
            file.write(trailer);
    }
    QFile list(QString::fromStdU16String(std::filesystem::path(program).replace_extension(".steps").u16string()));
    if (list.open(QIODevice::WriteOnly))
        list.write(steps);
    return path;
}

// The step that runs the project's own checksum tool.
inline QByteArray runTheRealTool() {
    return "tool " + QDir::toNativeSeparators(checksumToolPath()).toUtf8() + "\n";
}

} // namespace velmora::test
