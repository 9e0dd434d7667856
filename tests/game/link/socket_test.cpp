/*
 * Exercises GSession over a real loopback connection, comparing raw bytes on the way out and
 * feeding hand-built frames on the way in. The helpers at the top build the frame format from the
 * inside out: a numeric field, a size around a body, and a packet of texts. The fixture logs
 * connection events by name and collects packets called "hi", and the tests run the host until
 * those logs or the peer's state show the expected result. Reading state straight after a send
 * would be too early.
 */
#include "engine/runtime/byte_stream.hpp"
#include "game/conf.hpp"
#include "game/logic/network/GSession.hpp"
#include "game/settings.hpp"
#include "support/link_fixture.hpp"

namespace qm::test {
namespace {

using namespace logic::network;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A number takes eight bytes on the wire: four for the value, low byte first, and four that the
// reader passes over. Filling these with letters instead of zeros proves that they are ignored.
bytes field(std::size_t value) {
  bytes written;
  append_u32(written, static_cast<std::uint32_t>(value));
  return written + "skip";
}

// The size counts its own eight bytes as well as the body.
bytes sized(const bytes& body) { return field(body.size() + 8) + body; }

// A text's length includes its closing zero. The frame for the single text "hi" has a body of 8 +
// 8 + 3 = 19 bytes and a size of 27.
bytes frame(const packet_chunks& chunks) {
  bytes body = field(chunks.size());
  for (const std::string& text : chunks) body += field(text.size() + 1) + text + '\0';
  return sized(body);
}

class Sockets : public link_fixture {
 protected:
  Sockets() {
    // Builds a handler that ignores its argument and logs a fixed word, so one lambda serves four
    // kinds of event.
    const auto note = [this](const char* what) { return [this, what](const auto&) { changes.push_back(what); }; };
    session.addConnectHandler(note("connect"));
    session.addCloseHandler(note("close"));
    session.addIOErrorHandler(note("io"));
    session.addSecurityErrorHandler(note("security"));
  }

  loopback_server::peer& connect() {
    server.listen();
    const std::size_t earlier = server.peers.size();
    session.connect("127.0.0.1", server.port());
    // Both ends are awaited, because the client can be connected before the server has taken up
    // the new peer.
    until([&] { return session.isConnected() && server.peers.size() > earlier; });
    return server.peers.back();
  }

  GSession& session = GSession::getInstance();
  std::vector<std::string> changes;
  std::vector<packet_chunks> heard;
  connection listening = session.addPacketHandler("hi", [this](const auto& packet) { heard.push_back(packet.chunks); });
};

TEST_F(Sockets, GreetsFirstAndThenSendsExactFrames) {
  // There is no connection yet, so this packet is dropped and not kept for later; the expected
  // bytes do not contain it.
  session.sendPacket(Packet("too_early"));
  session.addConnectHandler([&](const auto&) { session.sendPacket(Packet("login_req")); });
  const auto& peer = connect();
  Packet three("a", {""});
  three.add("가");
  session.sendPacket(three);

  // The suffix on the last literal applies to the joined whole and keeps the zeros inside it. The
  // first size, 0x22 or 34, is 8 for itself, 8 for the second field, 8 for the text length and 10
  // for "login_req" with its zero.
  const bytes expected = settings::GREETING +
                         "\x22\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0"
                         "\x0A\0\0\0\0\0\0\0login_req\0"
                         "\x2F\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0"
                         "\2\0\0\0\0\0\0\0a\0"
                         "\1\0\0\0\0\0\0\0\0"
                         "\4\0\0\0\0\0\0\0\xEA\xB0\x80\0"s;
  until([&] { return peer.received.size() >= expected.size(); });
  EXPECT_EQ(peer.received, expected);
  EXPECT_EQ(peer.received.find('\x22'), 23u);
}

TEST_F(Sockets, DeliversFramesHoweverTheyAreCut) {
  const auto& peer = connect();
  // The last frame leaves out the closing zero of its text, which must still be read as "hi". The
  // middle one has no handler, so two packets are heard.
  const bytes stream = frame({"hi", "가", ""}) + frame({"other"}) + sized(field(1) + field(2) + "hi");
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{30}, stream.size()}) {
    for (std::size_t sent = 0; sent < stream.size(); sent += piece) {
      peer.send(stream.substr(sent, piece));
      // Running frames between the pieces lets the session read a partial frame before the rest
      // arrives.
      host.frames();
    }
    until([&] { return heard.size() >= 2; });
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(packet_chunks{"hi", "가", ""}, packet_chunks{"hi"})) << piece;
  }
}

TEST_F(Sockets, SkipsABrokenFrameAndReadsTheNext) {
  const auto& peer = connect();
  const bytes name = field(3) + "hi\0"s;
  // The damage goes from the size inwards: sizes of zero, of a bare header and of 2 GB, bodies too
  // short for a count, then counts and text lengths that exceed what follows. The reader must
  // neither wait for bytes that never come nor swallow the sound frame behind.
  const bytes broken[] = {field(0),
                          field(8),
                          field(0x80000000),
                          sized("x"),
                          sized(field(0)),
                          sized(field(2) + name),
                          sized(field(0xFFFFFFFF) + name),
                          sized(field(2) + name + field(0xFFFFFFFF) + "short")};
  for (const bytes& each : broken) {
    peer.send(each + frame({"hi", "sound"}));
    until([&] { return !heard.empty(); });
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(packet_chunks{"hi", "sound"})) << testing::PrintToString(each);
  }
}

TEST_F(Sockets, ANewConnectionForgetsTheFrameThatWasAwaited) {
  const auto& first = connect();
  // The whole frame has 57 bytes, so 37 are still awaited. Were that remembered, the start of the
  // next connection's data would be taken for them.
  first.send(frame({"hi", "cut off in the middle"}).substr(0, 20));
  first.hang_up();
  until([&] { return !session.isConnected(); });

  connect().send(frame({"hi", "whole"}));
  until([&] { return !heard.empty(); });
  EXPECT_THAT(heard, ElementsAre(packet_chunks{"hi", "whole"}));
  EXPECT_THAT(changes, ElementsAre("connect", "close", "connect"));
}

TEST_F(Sockets, AHandlerThatClosesEndsTheReading) {
  const connection closing = session.addPacketHandler("bye", [&](const auto&) { session.close(); });
  const auto& peer = connect();
  // Both frames go out in one send, so the second may already be buffered when the handler closes
  // the session. It must not be delivered, and closing from this side does not call the close
  // handler.
  peer.send(frame({"bye"}) + frame({"hi"}));
  until([&] { return peer.has_left; });
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(changes, ElementsAre("connect"));
}

TEST_F(Sockets, ReportsConnectionsThatCannotBeMade) {
  // The server has not been told to listen, so its port refuses the connection and gives "io". The
  // other number lies above 65535, the highest port, and gives "security".
  for (const int port : {server.port(), 70'000}) {
    const std::size_t earlier = changes.size();
    session.connect("127.0.0.1", port);
    until([&] { return changes.size() > earlier; });
    session.sendPacket(Packet("lost"));
    EXPECT_FALSE(session.isConnected());
  }
  EXPECT_THAT(changes, ElementsAre("io", "security"));
}

TEST_F(Sockets, DebugBuildsHearOfReceivedFramesButNotOfArtificialOnes) {
  conf::set_version(conf::MODE_LOCAL);
  std::vector<packet_chunks> traced;
  const connection tracing =
      session.addDebugPacketHandler([&](const auto& packet) { traced.push_back(packet.chunks); });
  session.dispatchArtificialPacket({"hi", "made up"});
  connect().send(frame({}) + frame({"hi", "1"}));
  session.sendPacket(Packet("yo", {"2"}));
  // One of the two is the artificial packet: it reaches the ordinary handler but not the debug
  // one.
  until([&] { return heard.size() == 2; });

  EXPECT_THAT(traced, ElementsAre(packet_chunks{}, packet_chunks{"hi", "1"}));
  EXPECT_THAT(debug_lines, Contains("[R] hi, 1"));
  EXPECT_THAT(debug_lines, Contains("[S] yo, 2, "));
}

}  // namespace
}  // namespace qm::test
