#pragma once

#include <string>
#include <string_view>

namespace qm {

struct device_facts {
  std::string os;
  std::string manufacturer;
  /// A code such as "en" or "zh-CN".
  std::string language;
  std::string app_version;
  /// In pixels, fixed for the run: a window that is resized later shows this screen scaled.
  int screen_width = 0;
  int screen_height = 0;
  /// Where the application may unpack its resources; no slash at the end.
  std::string cache_url;
};

class system_port {
 public:
  virtual ~system_port() = default;

  virtual const device_facts& device() const = 0;

  /// Milliseconds since the start; never goes back.
  virtual double monotonic_ms() const = 0;
  virtual double wall_ms() const = 0;
  /// What the local time zone adds to that wall-clock time.
  virtual double utc_offset_ms(double at_wall_ms) const = 0;

  virtual void set_keep_awake(bool keep_awake) = 0;
  virtual void write_debug_line(std::string_view line) = 0;
  /// Ends the program after this turn, by way of the exiting event.
  virtual void quit() = 0;
};

}  // namespace qm
