#pragma once

#include <QStringList>

namespace velmora::cli {

// Each command takes its own arguments (after the command's name) and returns the exit status; errors go to
// standard error naming the file and the reason.
int show(const QStringList& arguments);
int set(const QStringList& arguments);
int exportCard(const QStringList& arguments);
int importCard(const QStringList& arguments);
int diff(const QStringList& arguments);
int players(const QStringList& arguments);
int folders(const QStringList& arguments);

} // namespace velmora::cli
