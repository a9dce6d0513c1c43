#pragma once
// One game per data folder. Two games on the same folder undo each other's saves (a slot one
// deletes comes back at the other's next save), so the running game holds an exclusive lock
// on a lock file there. The system drops the lock when the process ends, crashed or not.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Result {
    Locked,         // this process now holds the folder
    AlreadyRunning, // another running game holds it
    Unavailable,    // no lock could be taken (e.g. a read-only folder without a lock file)
  };
  static constexpr const char* kFileName = "kiva.lock";
  // What a second game on a held folder says before it exits.
  static constexpr const char* kAlreadyRunningText = "游戏已在这个数据文件夹中运行";

  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Takes the lock of `folder` without waiting; `why` says what went wrong otherwise.
  Result Acquire(const std::filesystem::path& folder, std::string* why = nullptr);
  // Gives the lock back (also done by the destructor and by the end of the process).
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
