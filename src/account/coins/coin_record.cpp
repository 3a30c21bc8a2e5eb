/*
 * Supplies the parts of a pending record that are special to coins. Codes are appended to one
 * string, checked by summing them, cut into batches from the front and sent as additions or
 * deductions under the given change id. After a delivery the currencies are read again, which lets
 * the server's values replace the local ones.
 */
#include "account/coins/coin_record.hpp"

#include "account/coins/virtual_currency.hpp"
#include "platform/device/app_settings.hpp"
#include "protocol/coin_pieces.hpp"

namespace orlimar {
namespace {

// Well within one message.
constexpr std::size_t kMostPiecesInBatch = 16'000;

}  // namespace

void CoinRecord::Append(const std::string& codes) {
  // New codes go to the end, so a batch that was cut from the front and is still on its way
  // remains a prefix of the record.
  if (!codes.empty()) Write(Read() + codes);
}

bool CoinRecord::IsSound(const std::string& plain) const {
  return SumOfPieces(plain, owner.Use<AppSettings>().pieceCodes).has_value();
}

// A shorter record is taken whole; one of 20,000 characters goes out as 16,000 and then 4,000.
std::string CoinRecord::NextBatch(const std::string& plain) const { return plain.substr(0, kMostPiecesInBatch); }

std::string CoinRecord::Without(const std::string& plain, const std::string& batch) const {
  // Codes appended during the sending survive: if the batch was "aab" and the record is now
  // "aabbc", "bc" remains. A record that no longer starts with the batch is returned unchanged.
  return plain.starts_with(batch) ? plain.substr(batch.size()) : plain;
}

void CoinRecord::Send(const std::string& changeId, const std::string& batch, OnOutcome<backend::Done> done) {
  auto& client = owner.Use<BackendClient>();
  if (kind == Kind::kAdditions) {
    client.Replay(changeId, backend::AddOfflineCoinInServer{batch}, std::move(done));
  } else {
    client.Replay(changeId, backend::DeductOfflineCoinInServer{batch}, std::move(done));
  }
}

void CoinRecord::Delivered() { PlayfabVirtualCurrency::Instance()->GetAllVirtualCurrency(); }

}  // namespace orlimar
