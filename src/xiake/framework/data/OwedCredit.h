#pragma once
// One collected reward whose credit has not landed yet, inside the play record (Play.owedCredits): the
// reward fly-in credits 1.5 s after the collect, and the entry keeps the reward across a run that ends in
// between, to be paid at the next launch.
#include "engine/Cbor.h"
#include "engine/Json.h"

class OwedCredit {
  public:
    float ran = 0;  // percent of the cash-out tiers
    float bi = 0;   // cash, yuan

    bool operator==(const OwedCredit&) const = default;
};

void to_json(engine::Json& j, const OwedCredit& r);
void WriteRecord(engine::CborWriter& w, const OwedCredit& r);
void from_json(const engine::Json& j, OwedCredit& r);
