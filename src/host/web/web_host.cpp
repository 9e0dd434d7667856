/*
 * Lets a page drive the game through two bindings: openContext prepares WebGL on a canvas, and
 * Host then owns the ports and the engine. The page calls advance for each turn of its loop and
 * passes touches, keys and visibility changes in between. Sizes and positions cross this border in
 * canvas pixels and are converted here to and from the units of the game's screen.
 */
#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include "engine/display/display_tree.hpp"
#include "engine/ports/ports.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/launch.hpp"
#include "host/common/engine_start.hpp"
#include "host/common/visible_texts.hpp"
#include "host/web/web_ports.hpp"

namespace qm {
namespace {

using script::val;

/// Runs the game for page/questmarch.js, which owns the loop and has made a WebGL context current. Positions are in
/// pixels of the canvas.
class web_host {
 public:
  web_host(val page, const std::string& mode)
      : canvas_(page["canvas"]), ports_(page), engine_(ports_.all().system, std::random_device()()) {
    start_engine(ports_.all(), true);
    launch(mode);
  }

  /// False once the game has asked to quit.
  bool advance(bool is_visible) {
    // The engine catches up even while the page is hidden; visibility decides just about the
    // drawing, which is also skipped when catch_up reports nothing to show.
    if (engine_.catch_up() && is_visible) draw();
    return !ports_.wants_quit();
  }

  void draw() { renderer::getInstance().draw(width(), height()); }

  void touch(int id, touch_phase phase, double x, double y, bool cancelled) {
    const qm::touch changed{id, phase, renderer::to_screen({x, y}, width(), height()), cancelled};
    display_tree::getInstance().send_touches({&changed, 1});
  }

  void back() { engine_.press_back_key(); }
  void set_hidden(bool is_hidden) { engine_.set_hidden(is_hidden); }
  void exit() { engine_.dispatch(EVENT_EXITING); }

  void call(const std::string& callback, const std::string& json_arguments) {
    host_ports().script->called.emit(callback, json_arguments);
  }

  /// What the screen says and where, bottom first; a page cannot read that off the canvas.
  val texts() const {
    // The inverse of the conversion in touch(). If the letterboxed screen starts at x = 40 and is
    // 1200 pixels wide for 600 units, zoom is 2 and a text centred at 100 is reported at 40 + 100
    // * 2 = 240.
    const rect screen = renderer::letterbox(width(), height());
    const double zoom = screen.width / device().screen_width;
    val all = val::array();
    for (const visible_text& each : visible_texts()) {
      val described = val::object();
      described.set("text", each.field->text());
      described.set("x", screen.x + each.unclipped.center().x * zoom);
      described.set("y", screen.y + each.unclipped.center().y * zoom);
      all.call<void>("push", described);
    }
    return all;
  }

 private:
  // Read from the canvas at each call, so a resize by the page takes effect with the next drawing
  // or touch.
  int width() const { return canvas_["width"].as<int>(); }
  int height() const { return canvas_["height"].as<int>(); }

  val canvas_;
  // Must stay above engine_, whose constructor takes the system port from here. Destruction runs
  // the other way round, so the engine goes while its ports still exist.
  web_ports ports_;
  runtime engine_;
};

/// False when the browser has no WebGL.
bool open_context(const std::string& canvas_selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = attributes.depth = attributes.antialias = false;
  const auto context = emscripten_webgl_create_context(canvas_selector.c_str(), &attributes);
  // Failure to create a context gives zero or a negative number, and that must not reach the call
  // that makes it current.
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace

EMSCRIPTEN_BINDINGS(host) {
  emscripten::function("openContext", open_context);
  emscripten::enum_<touch_phase>("Phase")
      .value("began", touch_phase::began)
      .value("moved", touch_phase::moved)
      .value("ended", touch_phase::ended);
  emscripten::class_<web_host>("Host")
      .constructor<val, std::string>()
      .function("advance", &web_host::advance)
      .function("draw", &web_host::draw)
      .function("touch", &web_host::touch)
      .function("back", &web_host::back)
      .function("setHidden", &web_host::set_hidden)
      .function("exit", &web_host::exit)
      .function("call", &web_host::call)
      .function("texts", &web_host::texts);
}

}  // namespace qm
