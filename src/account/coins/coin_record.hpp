#pragma once

#include "account/pending_record.hpp"

namespace orlimar {

// The additions, or the deductions, that wait for the server: their piece codes, oldest first.
class CoinRecord : public PendingRecord {
 public:
  enum class Kind { kAdditions, kDeductions };

  CoinRecord(const StageObject& owner, std::string key, Kind kind) : PendingRecord(owner, std::move(key)), kind(kind) {}

  void Append(const std::string& codes);

 private:
  bool IsSound(const std::string& plain) const override;
  std::string NextBatch(const std::string& plain) const override;
  std::string Without(const std::string& plain, const std::string& batch) const override;
  void Send(const std::string& changeId, const std::string& batch, OnOutcome<backend::Done> done) override;
  void Delivered() override;

  Kind kind;
};

}  // namespace orlimar
