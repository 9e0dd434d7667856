#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/util/json_reader.hpp"

namespace qm::logic::util {

/// One of the tables that are read at start-up and never change afterwards.
class static_table : public event_dispatcher {
 public:
  virtual ~static_table() = default;

  /// `EventIDManager::EVENT_LOADED_DATA` follows, unless the file is missing or cannot be decoded.
  void load_data(int index = -1);
  /// Takes the table's contents from its decoded file.
  virtual void read(json_reader file) = 0;

 protected:
  enum class failure { logged, also_on_screen };

  static_table(std::string_view filename, std::string_view tag, failure report = failure::logged)
      : filename_(filename), tag_(tag), report_(report) {}

 private:
  void on_loaded_file(const std::string& url, std::string_view text);

  std::string_view filename_;
  std::string_view tag_;
  failure report_;
  connection loading_;
};

/// A table of rows that are found by their `Key`.
template <class Row, int Row::*Key = &Row::index>
class row_table : public static_table {
 public:
  const std::vector<Row>& data() const { return rows_; }
  int data_length() const { return static_cast<int>(rows_.size()); }

  /// The first row with that key, or null.
  const Row* get_data_using_index(int key) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [key](const Row& row) { return row.*Key == key; });
    return found == rows_.end() ? nullptr : &*found;
  }

  void read(json_reader file) override {
    rows_.clear();
    for (const json_reader row : file.values()) rows_.push_back(Row::load(row));
  }

 protected:
  using static_table::static_table;

 private:
  std::vector<Row> rows_;
};

/// A table of one record, all zero until it is loaded.
template <class Record>
class record_table : public static_table {
 public:
  const Record& data() const { return record_; }

  void read(json_reader file) override {
    if (const json_reader record = file["0"]) record_ = Record::load(record);
  }

 protected:
  using static_table::static_table;

 private:
  Record record_;
};

/// A row's text in every language. Calling it gives the text in the current one.
class localized_text {
 public:
  localized_text() = default;
  /// Reads the keys made of the prefix and each language's suffix.
  localized_text(json_reader row, std::string_view prefix);

  std::string operator()() const;

 private:
  std::vector<std::string> by_language_;
};

/// The URL of a row's picture, which is named by the row's index.
std::string picture_path(std::string_view folder, int index, std::string_view ending = ".png");

}  // namespace qm::logic::util
