/*
 * Keeps offline gains as one decimal sum, which is sent as a single batch. An empty text stands
 * for nothing to send.
 */
#include "account/xp/xp_record.hpp"

#include "account/legacy/controller.hpp"
#include "account/saturating.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

int SumIn(const std::string& plain) { return ParseInt(plain).value_or(0); }

// The server takes only gains.
std::string Written(int sum) { return sum > 0 ? std::to_string(sum) : ""; }

}  // namespace

void XpRecord::Add(int amount) {
  if (amount > 0) Write(Written(SaturatingSum(SumIn(Read()), amount)));
}

bool XpRecord::IsSound(const std::string& plain) const { return ParseInt(plain).has_value(); }

std::string XpRecord::NextBatch(const std::string& plain) const { return Written(SumIn(plain)); }

std::string XpRecord::Without(const std::string& plain, const std::string& batch) const {
  // Subtracting keeps what was added while the batch was under way: 40 on record less 30 sent
  // leaves 10. The 64-bit difference cannot overflow before it is saturated.
  return Written(Saturated(std::int64_t{SumIn(plain)} - SumIn(batch)));
}

void XpRecord::Send(const std::string& changeId, const std::string& batch, OnOutcome<backend::Done> done) {
  PlayfabController::Instance()->Add_XP_Offline(SumIn(batch), changeId, std::move(done));
}

}  // namespace orlimar
