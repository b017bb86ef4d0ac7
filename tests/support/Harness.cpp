#include "support/Harness.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/FieldReader.h"
#include "platform/Keys.h"
#include "shell/Shell.h"

namespace fs = std::filesystem;

namespace tw::test {

namespace {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A memory printer port keeps each job's bytes for the test.
class MemoryPort : public PrinterPort {
 public:
  MemoryPort(std::string* sink, bool fails) : sink_(sink), fails_(fails) {}
  bool Open(std::string& error) override {
    if (fails_) error = "/dev/lp0: no such device";
    return !fails_;
  }
  bool Write(std::string_view bytes) override {
    sink_->append(bytes);
    return true;
  }
  bool Close(std::string&) override { return true; }

 private:
  std::string* sink_;
  bool fails_;
};

}  // namespace

std::string KeyNamed(const std::string& name) { return tw::KeyNamed(name); }

fs::path DeliveredData() { return TRADEWISE_SOURCE_DATA; }


Scenario::Scenario() {
  home_ = scratch_.path();
  data_ = DeliveredData();
}

Scenario::~Scenario() = default;

Scenario& Scenario::Date(const std::string& today) {
  clock_.SetToday(today);
  return *this;
}
Scenario& Scenario::WithoutDeliveredData() {
  useData_ = false;
  return *this;
}
Scenario& Scenario::Monochrome(bool mono) {
  mono_ = mono;
  return *this;
}
Scenario& Scenario::ScreenReader(bool on) {
  screenReader_ = on;
  return *this;
}
Scenario& Scenario::PrinterFails() {
  printerFails_ = true;
  return *this;
}
Scenario& Scenario::PrinterTo(const std::string& destination) {
  printerTo_ = destination;
  return *this;
}
Scenario& Scenario::Capacity(long bytes) {
  capacity_ = bytes;
  return *this;
}

Scenario& Scenario::HomeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(home_ / name, std::ios::binary) << bytes;
  return *this;
}

Scenario& Scenario::Configured(const std::string& state, const std::string& code,
                               const std::string& texture, const std::string& lastStart) {
  return HomeFile("CFIG.QDX", RecordLine({QuotedField("Y"), QuotedField(state), QuotedField(code),
                                          QuotedField("CC"), QuotedField(lastStart),
                                          QuotedField(texture), NumberField(0)}));
}

Scenario& Scenario::Keys(std::initializer_list<std::string> keys) {
  for (const std::string& k : keys) Key(k);
  return *this;
}

Scenario& Scenario::Key(const std::string& name, int times) {
  for (int i = 0; i < times; ++i) {
    std::string named = KeyNamed(name);
    if (!named.empty()) keyboard_.Add(named);
    else
      for (char c : name) keyboard_.Add(std::string(1, c));
  }
  return *this;
}

Scenario& Scenario::TypedAhead(const std::string& name) {
  std::string named = KeyNamed(name);
  keyboard_.Add(named.empty() ? name : named, true);
  return *this;
}

Scenario& Scenario::Mouse(MouseEvent::Action action, int row, int col) {
  keyboard_.AddMouse({action, row, col});
  return *this;
}

Scenario& Scenario::Later(const std::string& name, double ticks) {
  std::string named = KeyNamed(name);
  keyboard_.AddLater(named.empty() ? name : named, ticks);
  return *this;
}

Program& Scenario::Build() {
  if (!program_) {
    keyboard_.UseClock(&clock_);
    display_.Set(mono_);
    display_.SetScreenReader(screenReader_);
    files_ = std::make_unique<Files>(home_, useData_ ? data_ : fs::path());
    std::unique_ptr<PrinterPort> port = MakePrinterPort(printerTo_);
    if (printerTo_.empty()) port = std::make_unique<MemoryPort>(&printerOutput_, printerFails_);
    printer_ = std::make_unique<Printer>(std::move(port));
    program_ = std::make_unique<Program>(
        Services{screen_, keyboard_, clock_, speaker_, display_, *files_, *printer_, {capacity_}});
  }
  return *program_;
}

bool Scenario::Run() {
  Build();
  try {
    tw::Run(*program_);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

std::string Scenario::Row(int row, int col, int count) const { return screen_.Text(row, col, count); }

bool Scenario::Shows(int row, int col, const std::string& text) const {
  return screen_.Text(row, col, static_cast<int>(text.size())) == text;
}

std::pair<int, int> Scenario::Find(const std::string& text) const {
  for (int r = 1; r <= kRows; ++r) {
    std::size_t at = screen_.Text(r).find(text);
    if (at != std::string::npos) return {r, static_cast<int>(at) + 1};
  }
  return {0, 0};
}

int Scenario::Fg(int row, int col) const { return screen_.At(row, col).fg; }
int Scenario::Bg(int row, int col) const { return screen_.At(row, col).bg; }
bool Scenario::Blink(int row, int col) const { return screen_.At(row, col).blink; }

bool Scenario::HasHomeFile(const std::string& name) const { return fs::exists(home_ / name); }
std::string Scenario::HomeFileBytes(const std::string& name) const { return ReadBytes(home_ / name); }
std::string Scenario::PrinterOutput() const { return printerOutput_; }

bool Scenario::Sounded(int hz, int ticks) const {
  for (const ToneRecord& t : speaker_.Tones())
    if (t.hz == hz && t.ticks == ticks) return true;
  return false;
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace tw::test
