// What the game server and the native side send.

#include "drive/monkey.hpp"
#include "engine/display/display_tree.hpp"
#include "fuzz/targets/target.hpp"
#include "game/conf.hpp"
#include "game/handler/native_handler.hpp"
#include "game/logic/Session.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/network/PacketHandler.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/util/split.hpp"
#include "game/logic/util/util_crypt.hpp"

namespace qm::fuzz {
namespace {

using namespace logic;

/// Gives every request the same reply.
struct echoing_server : network_port {
  // The reply is copied when the request is made, so changing it later affects only later
  // requests. The answer comes through the job runner, not from inside this call.
  connection http_post(const std::string&, bytes, std::function<void(std::optional<bytes>)> on_done) override {
    return jobs.request<std::optional<bytes>>([body = reply] { return body; }, std::move(on_done));
  }
  std::unique_ptr<tcp_socket> connect(const std::string&, int, socket_listener) override { return nullptr; }

  job_runner jobs;
  bytes reply;
};

// The server is the first base, so it is built before the target that receives it as its network
// port, and destroyed after it.
class http_reply : echoing_server, public target {
 public:
  http_reply() : target({.network = this}) {}

  std::vector<bytes> seeds() override {
    return {"ok|2025-6-1-11-0|2025-6-1-13-30|\r\n", "ok|-1|-1", "\nok|1.0.7", util_crypt::encrypt("ok|2.0.0")};
  }

  void feed(bytes_view input) override {
    reply = input;
    Session::getInstance().send_maintenance_req();
    Session::getInstance().send_current_version_req(true);
    // Gives the job runner time to hand both replies back while the input is still the reply.
    host_.frames(4);
    // Long enough for a retry, which this reply brings to an end.
    reply = "ok|-1|-1";
    // A retry left pending would otherwise reach into the next input.
    host_.away(2);
  }
};

class socket_frame : public target {
 public:
  socket_frame() { conf::set_version(conf::MODE_LOCAL); }

  std::vector<bytes> seeds() override {
    return {network::Packet("name", {"argument"}).getData() + network::Packet("other", {""}).getData()};
  }

  void feed(bytes_view input) override {
    // Compares one delivery of the whole stream with pieces of 1 to 7 bytes: 20 bytes give a piece
    // size of 1 + 20 % 7 = 7, so they arrive as 7, 7 and 6. Empty input gives a piece size of 0,
    // but then the loop does not run.
    expect(frames_of(input, input.size()) == frames_of(input, 1 + input.size() % 7),
           "the frames are the same however the bytes arrive");
  }

 private:
  static std::vector<network::packet_chunks> frames_of(bytes_view stream, std::size_t piece) {
    std::vector<network::packet_chunks> frames;
    // A new handler for each pass, so that no half-read frame is carried from one way of cutting
    // to the other.
    network::PacketHandler handler;
    const connection hearing = handler.DEBUG_PACKET.connect([&](const auto& frame) { frames.push_back(frame.chunks); });
    for (std::size_t at = 0; at < stream.size(); at += piece) handler.Handle(stream.substr(at, piece));
    return frames;
  }
};

// Answers no call with a value, so whatever the device reports comes from the lines of the input.
struct mute_device : native_port {
  std::optional<std::string> call(const std::string&, const std::vector<native_value>&) override { return {}; }
};

/// Each line is a status, as its code and its payload around a colon, or one of the game's own steps.
class native_status : mute_device, public target {
 public:
  native_status() : target({.native = this}) { start_rules(); }

  std::vector<bytes> seeds() override {
    return {"buy\niap_buy:ok|ruby1\nrestore\niap_buy:ok|candy\niap_buy:fail|restore",
            "video\nunity_ads:fail|empty\nvideo\nleave\nunity_ads:ok\nreturn"};
  }

  void feed(bytes_view input) override {
    // Saved data is reset first, so that a result depends on this input and not on purchases or
    // rewards from an earlier one.
    game::game_manager::getInstance().reset_saved_data();
    handler::native_handler handler;
    for (const std::string& line : util::split(input, '\n')) {
      // Only the first colon divides: "iap_buy:ok|ruby1" emits the code "iap_buy" with the payload
      // "ok|ruby1". A line without a colon is compared with the steps below, and an unknown one
      // does nothing.
      if (const std::size_t colon = line.find(':'); colon != line.npos) {
        status.emit(line.substr(0, colon), line.substr(colon + 1));
      }
      if (line == "buy") shop::shop_manager::getInstance().buy_cash_item(0);
      if (line == "restore") shop::shop_manager::getInstance().dispatch_restore();
      if (line == "video")
        reward::reward_manager::getInstance().dispatch_show_ad(true, game_enum::AD_TYPE_UNITY_ADS, 0);
      if (line == "leave") display_tree::getInstance().stop();
      // Both calls belong to the condition. The display runs again before the reward reserved
      // during the absence is taken.
      if (line == "return") display_tree::getInstance().start(), handler.take_reserved_reward();
    }
    // The script may end on "leave", so the display is started again before the frames that let
    // pending work finish. Only then are the amounts checked.
    display_tree::getInstance().start();
    host_.frames();
    expect(!drive::find_unsound_amount(), "the amounts are sound");
  }
};

}  // namespace

target_list peer_targets() {
  return {
      {"http_reply", make<http_reply>}, {"socket_frame", make<socket_frame>}, {"native_status", make<native_status>}};
}

}  // namespace qm::fuzz
