#pragma once

#include "account/pending_record.hpp"

namespace orlimar {

// The sum of the gains that wait for the server, in decimal.
class XpRecord : public PendingRecord {
 public:
  using PendingRecord::PendingRecord;

  void Add(int amount);

 private:
  bool IsSound(const std::string& plain) const override;
  std::string NextBatch(const std::string& plain) const override;
  std::string Without(const std::string& plain, const std::string& batch) const override;
  void Send(const std::string& changeId, const std::string& batch, OnOutcome<backend::Done> done) override;
};

}  // namespace orlimar
