/*
 * Opens client links, over a socket or to the server inside the app, and brings their events to
 * the main loop. Connect gives the transport a relay that posts each event as a task, and the task
 * looks the link up through a handle, so an event for a destroyed link is dropped. Failures take
 * the same road, which is why `closed` arrives after Connect has returned.
 */
#include "net/connector.hpp"

#include "net/socket_dialer.hpp"

namespace orlimar {
namespace {

constexpr char kNoNetwork[] = "no network";

}  // namespace

void Link::Send(LinkMessage message) {
  if (open && transport) transport->Send(std::move(message));
}

void Link::End(const std::string& reason) {
  open = false;
  transport.reset();
  // Taking the listener out makes a second End silent. The local copy keeps it alive while it
  // runs, and nothing of the link is touched afterwards, since `closed` may destroy it.
  const auto listener = std::exchange(events, nullptr);
  if (listener && listener->closed) listener->closed(reason);
}

Connector::Connector(TaskQueue& mainLoop) : mainLoop(mainLoop) {}

Connector::~Connector() {
  // Links belong to the callers and may outlive the connector, so their transports are closed
  // here.
  for (const Handle<Link>& link : links) {
    if (link) link->transport.reset();
  }
}

void Connector::UseBuiltIn(EventLoop& loop, Router& router) {
  builtInLoop = &loop;
  builtInRouter = &router;
}

std::unique_ptr<Link> Connector::Connect(std::string_view address, LinkHeaders headers, LinkEvents events) {
  auto link = std::make_unique<Link>();
  link->events = std::make_shared<const LinkEvents>(std::move(events));
  // Forgets links that their owners have destroyed, so that the list does not grow with every
  // call.
  std::erase_if(links, [](const Handle<Link>& known) { return !known; });
  links.emplace_back(*link);

  const LinkEvents relay = OnMainLoop(*link);
  const std::optional<LinkAddress> parsed = ParseLinkAddress(address);
  if (enabled && parsed) link->transport = Dial(*parsed, std::move(headers), relay);
  if (!link->transport) relay.closed(enabled ? "not the address of a server: " + std::string(address) : kNoNetwork);
  return link;
}

void Connector::SetEnabled(bool on) {
  enabled = on;
  if (on) return;
  for (const Handle<Link>& link : links) {
    if (!link) continue;
    link->open = false;
    link->transport.reset();
    // Posted rather than called, so no listener can change `links` during this loop.
    OnMainLoop(*link).closed(kNoNetwork);
  }
}

// The copy of `events` keeps a listener alive while it destroys its own link.
LinkEvents Connector::OnMainLoop(Link& target) {
  const auto opened = [link = Handle(target)] {
    // The transport may have been dropped while this task was queued; the link must not open then.
    if (!link || !link->transport) return;
    link->open = true;
    if (const auto events = link->events; events->opened) events->opened();
  };
  const auto received = [link = Handle(target)](const LinkMessage& message) {
    if (!link || !link->open) return;
    if (const auto events = link->events; events->received) events->received(message);
  };
  const auto closed = [link = Handle(target)](const std::string& reason) {
    if (link) link->End(reason);
  };
  // The relays capture the queue and not the connector, so they do not depend on its lifetime.
  TaskQueue& queue = mainLoop;
  return {[&queue, opened] { queue.Post(opened); },
          [&queue, received](const LinkMessage& message) { queue.Post(std::bind_front(received, message)); },
          [&queue, closed](const std::string& reason) { queue.Post(std::bind_front(closed, reason)); }};
}

std::unique_ptr<Transport> Connector::Dial(const LinkAddress& address, LinkHeaders headers, LinkEvents events) {
  if (address.scheme != LinkAddress::Scheme::kBuiltIn) {
    // The dialer takes the trusted certificates as they are now; a later Trust does not reach it.
    if (!dialer) dialer = std::make_unique<SocketDialer>(trusted);
    return dialer->Dial(address, std::move(headers), std::move(events));
  }
  if (!builtInLoop) return nullptr;
  return DialInProcess(*builtInLoop, *builtInRouter, address, std::move(headers), std::move(events));
}

}  // namespace orlimar
