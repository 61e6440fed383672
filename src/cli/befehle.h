#pragma once
#include <QStringList>

namespace cli {

// Each command takes its own arguments (without the program and command names) and returns the
// exit status: 0 done, 1 the plan fails (or a scan is wrong, or fits several students), 2 bad input.
int pruefen(const QStringList& argumente);
int abiturnote(const QStringList& argumente);
int code(const QStringList& argumente);
int scan(const QStringList& argumente);
int zettel(const QStringList& argumente);
int stufe(const QStringList& argumente);
int ausfall(const QStringList& argumente);

}  // namespace cli
