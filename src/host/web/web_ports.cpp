/*
 * Implements the engine's ports on top of JavaScript objects, one member of the page for each port
 * that needs one. Synchronous calls go straight to the object and convert its answer; slow ones
 * return a promise, which await() turns into a callback and a connection that the caller has to
 * keep. Decoding pictures and inflating data are done here without the page. All ports live
 * together in web_ports::members, and all() hands them out by reference or pointer, so they are
 * valid as long as the web_ports object is.
 */
#include "host/web/web_ports.hpp"

#include <emscripten.h>
#include <stb/stb_image.h>

#include "host/common/fonts.hpp"
#include "host/common/job_runner.hpp"
#include "host/common/language.hpp"
#include "host/common/picture_file.hpp"
#include "host/stand_in/native_side.hpp"

namespace qm {
namespace {

using namespace script;

/// A port whose work is done by an object of the page.
template <class Port>
class backed : public Port {
 public:
  explicit backed(val object) : js(std::move(object)) {}

 protected:
  val js;
};

// A promise that fails and one that yields null look the same to on_done: both arrive as an empty
// optional.
connection await_bytes(const val& promise, std::function<void(std::optional<bytes>)> on_done) {
  return await(promise, [on_done = std::move(on_done)](val array) { on_done(to_bytes(array)); });
}

class web_system : public backed<system_port> {
 public:
  using backed::backed;

  const device_facts& device() const override { return facts_; }
  // Counts from the construction of this port, so it starts near zero and is unaffected by changes
  // of the wall clock.
  double monotonic_ms() const override { return emscripten_get_now() - start_ms_; }
  double wall_ms() const override { return js.call<double>("wallMs"); }
  double utc_offset_ms(double at_wall_ms) const override { return js.call<double>("utcOffsetMs", at_wall_ms); }
  void set_keep_awake(bool keep_awake) override { js.call<void>("keepAwake", keep_awake); }
  void write_debug_line(std::string_view line) override { js.call<void>("log", std::string(line)); }
  // Raises a flag and nothing more, so the current turn finishes normally. The host finds the flag
  // through web_ports::wants_quit() and tells the page to stop its loop.
  void quit() override { wants_quit = true; }

  bool wants_quit = false;

 private:
  // Reading js here works because the base class is constructed before the members. The facts are
  // taken once: a later change of the page's width, height or locale is not noticed.
  device_facts facts_{.os = "Browser",
                      .manufacturer = "Browser",
                      .language = language_of_locale(js["locale"].as<std::string>()),
                      .app_version = QM_VERSION,
                      .screen_width = js["width"].as<int>(),
                      .screen_height = js["height"].as<int>(),
                      .cache_url = "plain"};
  double start_ms_ = emscripten_get_now();
};

/// The package's plain tree stands in for the cache, and the browser caches what it fetches.
struct web_files : backed<files_port> {
  using backed::backed;

  connection load(const std::string& url, std::function<void(std::optional<bytes>)> on_done,
                  std::function<void(load_progress)>) override {
    // The progress callback is left unnamed and is not called; a caller hears about the end of a
    // load and nothing before it.
    return await_bytes(js.call<val>("load", url), std::move(on_done));
  }
  std::optional<bytes> read_embedded(const std::string& name) override {
    return to_bytes(js.call<val>("embedded", name));
  }
  bool write_cache(const std::string&, bytes_view) override { return false; }
  void remove_cache(const std::string&) override {}
};

struct web_dialogs : backed<dialogs_port> {
  using backed::backed;

  connection save_file(const std::string& default_name, bytes content,
                       std::function<void(dialog_answer)> on_done) override {
    return await_answer(js.call<val>("save", default_name, to_array(content)), std::move(on_done));
  }
  connection open_file(const std::string&, std::function<void(dialog_answer)> on_done) override {
    return await_answer(js.call<val>("open"), std::move(on_done));
  }

  static connection await_answer(const val& promise, std::function<void(dialog_answer)> on_done) {
    return await(promise, [on_done = std::move(on_done)](val answer) {
      // The test for null comes first because reading a property of null would throw. After it, {
      // cancelled: true } means cancelled, and any other object means done. A finished save may
      // leave out its content, which then becomes empty bytes.
      if (is_nothing(answer)) return on_done({dialog_result::failed});
      if (answer["cancelled"].isTrue()) return on_done({dialog_result::cancelled});
      on_done({dialog_result::done, to_bytes(answer["content"]).value_or("")});
    });
  }
};

struct web_storage : backed<storage_port> {
  using backed::backed;

  std::optional<std::string> read(const std::string& store, const std::string& key) override {
    return to_text(js.call<val>("read", store, key));
  }
  bool write(const std::string& store, const std::string& key, const std::string& text) override {
    return js.call<bool>("write", store, key, text);
  }
};

struct web_codecs : backed<codecs_port> {
  using backed::backed;

  std::optional<bytes> aes_encrypt(bytes_view key, bytes_view iv, bytes_view plain) override {
    return to_bytes(js.call<val>("encrypt", to_array(key), to_array(iv), to_array(plain)));
  }
  std::optional<bytes> aes_decrypt(bytes_view key, bytes_view iv, bytes_view cipher) override {
    return to_bytes(js.call<val>("decrypt", to_array(key), to_array(iv), to_array(cipher)));
  }
  // Unlike its neighbours this has no way to report failure, so the page has to answer with an
  // array.
  bytes sha1(bytes_view data) override { return copy_of<bytes>(js.call<val>("sha1", to_array(data))); }
  std::string base64_encode(bytes_view data) override { return js.call<std::string>("toBase64", to_array(data)); }
  std::optional<bytes> base64_decode(std::string_view text) override {
    return to_bytes(js.call<val>("fromBase64", std::string(text)));
  }
  std::optional<bytes> inflate(bytes_view deflated, std::size_t size) override {
    bytes data(size, '\0');
    // Expects a raw deflate stream without the zlib header, and the exact size of the result. For
    // a size of 100, a stream that yields 90 bytes is refused by the comparison; one that yields
    // more does not fit the buffer and makes the decoder return -1, which is refused as well.
    const int made = stbi_zlib_decode_noheader_buffer(data.data(), size, deflated.data(), deflated.size());
    return made == static_cast<int>(size) ? std::optional(std::move(data)) : std::nullopt;
  }
};

struct web_pictures : pictures_port {
  connection decode(bytes file, std::function<void(std::optional<bitmap>)> on_done) override {
    // The job owns the file's bytes, so the caller's buffer need not outlive this call.
    return jobs.request([file = std::move(file)] { return decode_picture(file); }, std::move(on_done));
  }
  std::optional<bitmap> decode_now(bytes_view file) override { return decode_picture(file); }
  /// Only the mobile modes have compressed pages.
  std::optional<bitmap> decode_astc(bytes_view, int, int) override { return std::nullopt; }

  job_runner jobs;
};

class web_text : public backed<text_port> {
 public:
  explicit web_text(val object) : backed(std::move(object)) {
    js.call<void>("setGrid", TEXT_BASELINE, TEXT_LINE_PITCH);
    // The stacks are sent once and in the order of FONT_STACKS, because describe() later names a
    // stack by its number alone. Reordering them here would draw texts in the wrong font.
    for (const font_stack& stack : FONT_STACKS) {
      js.call<void>("addStack", val::array(std::vector<std::string>(stack.files.begin(), stack.files.end())));
    }
  }

  /// No glyph counts as missing, since the browser falls back to the device's own fonts.
  text_metrics measure(const text_block& block) override {
    // Uses the same description as rasterize(), so that the size measured for a block belongs to
    // the picture drawn of it.
    const val metrics = js.call<val>("measure", describe(block));
    return {metrics["width"].as<double>(), metrics["lines"].as<int>()};
  }

  text_picture rasterize(const text_block& block, double pixels_per_unit) override {
    const val drawn = js.call<val>("rasterize", describe(block), pixels_per_unit);
    // When the page has nothing to draw it answers null, and the result is an empty picture.
    if (is_nothing(drawn)) return {};
    const val image = drawn["image"];
    bitmap pixels{image["width"].as<int>(), image["height"].as<int>(),
                  copy_of<std::vector<std::uint8_t>>(image["data"])};
    // The copied colours are not yet multiplied by their alpha, as in a canvas's image data. White
    // at alpha 128 goes from 255, 255, 255 to about 128, 128, 128.
    premultiply(pixels);
    return {std::move(pixels), drawn["left"].as<int>(), drawn["top"].as<int>()};
  }

 private:
  static val describe(const text_block& block) {
    val described = val::object();
    described.set("text", block.text);
    described.set("stack", font_stack_index(block.font));
    described.set("size", block.size);
    described.set("width", block.width);
    described.set("align", share_of_slack(block.align));
    described.set("color", block.color);
    described.set("outline", block.shadow.outline);
    described.set("drop", block.shadow.drop);
    described.set("shadowColor", block.shadow.color);
    return described;
  }
};

struct web_channel : backed<audio_channel> {
  using backed::backed;
  // The sound lasts no longer than its channel object, so whoever starts one has to hold on to it
  // until it may fall silent.
  ~web_channel() override { js.call<void>("stop"); }

  void set_volume(double volume) override { js.call<void>("setVolume", volume); }
  bool is_playing() const override { return js["playing"].as<bool>(); }
};

struct web_clip : backed<audio_clip> {
  using backed::backed;

  std::unique_ptr<audio_channel> play(double volume, int times) override {
    const val channel = js.call<val>("play", volume, times);
    // The page may decline to play, in which case the caller gets a null pointer and has to allow
    // for it.
    return is_nothing(channel) ? nullptr : std::make_unique<web_channel>(channel);
  }
};

struct web_audio : backed<audio_port> {
  using backed::backed;

  connection load(const std::string& url, std::function<void(std::shared_ptr<audio_clip>)> on_done) override {
    return await(js.call<val>("load", url), [on_done = std::move(on_done)](val clip) {
      on_done(is_nothing(clip) ? nullptr : std::make_shared<web_clip>(clip));
    });
  }
};

struct refused_socket : tcp_socket {
  void send(bytes_view) override {}

  // Held by the socket itself, so that a socket dropped before the refusal is delivered takes the
  // pending report with it.
  connection refusal;
};

struct web_network : backed<network_port> {
  using backed::backed;

  connection http_post(const std::string& url, bytes form, std::function<void(std::optional<bytes>)> on_done) override {
    return await_bytes(js.call<val>("post", url, to_array(form)), std::move(on_done));
  }
  std::unique_ptr<tcp_socket> connect(const std::string&, int, socket_listener listener) override {
    auto socket = std::make_unique<refused_socket>();
    // The error is reported through a timer and not from inside connect(), so the caller has
    // received its socket by the time it hears of the failure. The listener may have left on_error
    // empty, and calling an empty function would throw.
    socket->refusal = delay(0, [on_error = std::move(listener.on_error)] {
      if (on_error) on_error("a browser has no sockets");
    });
    return socket;
  }
};

struct web_bridge : backed<script_port> {
  using backed::backed;

  bool call(const std::string& function, const std::string& json_arguments) override {
    return js.call<bool>("call", function, json_arguments);
  }
  std::string user_id() const override { return js["userId"].as<std::string>(); }
};

}  // namespace

struct web_ports::members {
  // The pictures port is missing from this list since it needs nothing from the page. The native
  // side gets its own handle on the page's system object to open links with.
  explicit members(const val& page)
      : system(page["system"]),
        files(page["files"]),
        dialogs(page["dialogs"]),
        storage(page["storage"]),
        codecs(page["codecs"]),
        text(page["text"]),
        audio(page["audio"]),
        network(page["network"]),
        native([js = page["system"]](const std::string& url) { js.call<void>("openPage", url); }),
        bridge(page["bridge"]) {}

  web_system system;
  web_files files;
  web_dialogs dialogs;
  web_storage storage;
  web_codecs codecs;
  web_pictures pictures;
  web_text text;
  web_audio audio;
  web_network network;
  stand_in::native_side native;
  web_bridge bridge;
};

web_ports::web_ports(const val& page) : members_(std::make_unique<members>(page)) {}

// Defined here and not in the header because destroying the unique_ptr needs the complete type of
// members.
web_ports::~web_ports() = default;

ports web_ports::all() {
  // The names are bound by position, not by name, so they must follow the order in which members
  // declares its fields. A field added there must be added here too, or this no longer compiles.
  auto& [system, files, dialogs, storage, codecs, pictures, text, audio, network, native, bridge] = *members_;
  return {system, files, dialogs, storage, codecs, pictures, text, audio, network, &native, &bridge};
}

bool web_ports::wants_quit() const { return members_->system.wants_quit; }

}  // namespace qm
