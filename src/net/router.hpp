#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "net/service.hpp"

namespace orlimar {

class RoutedPeer;

// Says which service answers at which path, and keeps the peers that are open. Used on the server's loop only.
class Router {
 public:
  // Call Clear before a mounted service goes.
  void Mount(std::string path, Service& service) { services[std::move(path)] = &service; }
  // Ends every link, oldest first, telling its service; then unmounts all services.
  void Clear();

  std::size_t PeerCount() const { return peers.size(); }

 private:
  friend class RoutedPeer;

  std::map<std::string, Service*, std::less<>> services;
  std::map<std::uint64_t, std::shared_ptr<RoutedPeer>> peers;
  std::uint64_t nextSerial = 0;
};

// What every kind of link shares on the server's side: the calls into its service, in order and contained.
class RoutedPeer : public Peer, public std::enable_shared_from_this<RoutedPeer> {
 public:
  // kNoService when nothing is mounted at the path; kFailed when the service throws.
  Admission Admit(Router& by, const Handshake& handshake);
  void Deliver(const LinkMessage& message);
  // Tells the service that the link is over. Only the first call counts.
  void Finish();

 private:
  Router* router = nullptr;
  Service* service = nullptr;
  std::uint64_t serial = 0;
};

}  // namespace orlimar
