#pragma once
#include <QJsonObject>

#include "check/pruefung.h"

namespace cli {

// The plan as the model holds it after loading and checking, with the report.
QJsonObject pruefungAlsJson(const model::Modell& M, const check::Pruefung& bericht);

}  // namespace cli
