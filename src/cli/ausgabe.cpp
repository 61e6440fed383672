/*
 * Writes results to stdout and errors, prefixed with the tool's name, to stderr, so redirected
 * results stay free of messages. Plain text passes through anzeigbar(), while JSON goes out as
 * QJsonDocument formats it.
 */
#include "cli/ausgabe.h"

#include "cli/argumente.h"

#include <QJsonDocument>
#include <iostream>

namespace cli {

void zeilenAusgeben(const std::vector<std::string>& zeilen) {
    for (const auto& z : zeilen) std::cout << anzeigbar(z) << '\n';
}

void jsonAusgeben(const QJsonObject& objekt) {
    std::cout << QJsonDocument(objekt).toJson(QJsonDocument::Indented).toStdString();
}

void jsonAusgeben(const QJsonArray& liste) {
    std::cout << QJsonDocument(liste).toJson(QJsonDocument::Indented).toStdString();
}

void fehlerAusgeben(const std::string& satz) { std::cerr << "kurslotse-cli: " << anzeigbar(satz) << '\n'; }

}  // namespace cli
