#pragma once
// A fresh data folder for a console run that named none, so that scripts never read or
// write the player's real progress. Made in the system's temporary folder, removed with
// everything in it when this object goes.
#include <string>

namespace app {

class TempDataDir {
  public:
    TempDataDir();  // empty path() when it cannot be made
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace app
