#pragma once
#include <QJsonObject>

#include "cli/sitzung.h"

namespace cli {

// The plan as the model holds it after loading and checking, with the report.
QJsonObject pruefungAlsJson(const model::Modell& M, const Bericht& bericht);

}  // namespace cli
