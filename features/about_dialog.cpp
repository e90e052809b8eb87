#include "features/about_dialog.h"

#include <algorithm>

#include "features/about_licences.h"

namespace tablyx {

namespace {

constexpr std::string_view kDisclaimer =
    "THIS SOFTWARE IS PROVIDED BY THE AUTHOR \"AS IS\" AND ANY EXPRESS OR IMPLIED WARRANTIES, "
    "INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
    "PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR ANY DIRECT, "
    "INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT "
    "LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR "
    "BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, "
    "STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE "
    "USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.";

}  // namespace

std::vector<std::pair<std::string, std::string>> AboutPages() {
  std::vector<std::pair<std::string, std::string>> pages{{"Tablyx", std::string(kDisclaimer)}};
  for (const LicencePage& page : LibraryLicences()) pages.emplace_back(page.title, page.text);
  return pages;
}

platform::ToolWindow& AboutDialogs::Open() {
  // Closed windows go now, never from inside their own "OK" click.
  std::erase_if(windows_, [](const auto& window) { return !window->IsOpen(); });
  auto& window = *windows_.emplace_back(std::make_unique<platform::ToolWindow>(owner_, "About", 320, 290));
  window.AddLabel("Tablyx 0.16", 10, 10, 260, 16);
  window.AddLabel("Von den Tablyx-Entwicklern", 10, 26, 240, 16);
  window.AddLabel("Ohne jede Gew\u00e4hrleistung", 10, 42, 240, 16);
  window.AddHyperlink(kHomePage, kHomePage, 10, 58, 240, 16);
  window.AddTabPanel(AboutPages(), 10, 80, 300, 200);
  window.AddButton("OK", 90, 260, 100, 20, [&window] { window.Close(); });
  window.Show();
  return window;
}

std::vector<platform::ToolWindow*> AboutDialogs::OpenWindows() const {
  std::vector<platform::ToolWindow*> open;
  for (const auto& window : windows_)
    if (window->IsOpen()) open.push_back(window.get());
  return open;
}

}  // namespace tablyx
