#pragma once

#include "tools/bake/source.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Zel::Bake {

struct Folders {
    std::string sources;
    std::string output;
    std::string cache;
};

// Runs the jobs of a bake side by side and keeps account of what they write. Every bake runs every job: a job puts
// its slow part through the cache, and an output that has not changed is left alone.
class Bakery {
public:
    explicit Bakery(Folders folders) : _folders(std::move(folders)) {}

    const Folders& GetFolders() const { return _folders; }
    // The files with that extension anywhere below a folder of the sources, but for those named "_…".
    std::vector<Source> FindSources(const std::string& folder, const std::string& extension) const;

    // Whatever the job throws is reported, at `place` unless it names a place of its own.
    void AddJob(Place place, std::function<void()> job);
    // Returns when the jobs added so far have ended.
    void RunJobs();
    std::vector<std::string> GetErrors() const { return {_errors.begin(), _errors.end()}; }

    // `recipe` must hold everything that the result of `make` depends on.
    std::string Cached(const std::string& recipe, const std::function<std::string()>& make) const;
    // `name` is below the output folder. Writing a name twice is an error.
    void Write(const std::string& name, std::string_view content);
    // Removes from these folders of the output what this bake has not written.
    void RemoveStaleOutputs(std::initializer_list<const char*> folders);

private:
    struct Job {
        Place place;
        std::function<void()> run;
    };

    void Run(const Job& job);

    Folders _folders;
    std::vector<Job> _jobs;
    std::mutex _mutex;
    std::set<std::string> _written;
    std::set<std::string> _errors;
};

} // namespace Zel::Bake
