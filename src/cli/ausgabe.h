#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <string>
#include <vector>

namespace cli {

// Lines and messages reach the terminal with their control characters escaped.
void zeilenAusgeben(const std::vector<std::string>& zeilen);
void jsonAusgeben(const QJsonObject& objekt);
void jsonAusgeben(const QJsonArray& liste);
void fehlerAusgeben(const std::string& satz);

}  // namespace cli
