/*
 * Queues jobs, runs them on a pool of threads and records what they write and what goes wrong.
 * Jobs change the shared sets of names and errors only through Write and Run, under one mutex.
 * Adding jobs, removing stale files and reading the errors take no lock, so they belong between
 * rounds, on the thread that calls RunJobs.
 */
#include "tools/bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>

namespace Zel::Bake {

namespace fs = std::filesystem;

namespace {

// A folder that does not exist counts as empty. Directory iteration promises no order, so sorting
// keeps it the same from run to run.
std::vector<fs::path> ListFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<Source> Bakery::FindSources(const std::string& folder, const std::string& extension) const
{
    const auto root = fs::path(_folders.sources) / folder;
    std::vector<Source> sources;
    for (const auto& file : ListFiles(root)) {
        if (file.extension() == extension && !file.filename().string().starts_with('_')) {
            // The name keeps its subfolders but loses its extension: ui/a.svg below the root
            // becomes ui/a.
            sources.push_back({file, file.lexically_relative(root).replace_extension()});
        }
    }
    return sources;
}

void Bakery::AddJob(Place place, std::function<void()> job)
{
    _jobs.push_back({std::move(place), std::move(job)});
}

void Bakery::RunJobs()
{
    // Empties the queue, so that the next round does not run these jobs again.
    const auto jobs = std::exchange(_jobs, {});
    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0, hence the 1. Declared last, the threads are destroyed
    // and so joined first, while `jobs` and `next` still exist.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (auto index = next++; index < jobs.size(); index = next++) {
                Run(jobs[index]);
            }
        });
    }
}

void Bakery::Run(const Job& job)
{
    std::string message;
    try {
        job.run();
        return;
    } catch (const SourceError& error) {
        // This error already names its place; the others below are given the place of the job.
        message = error.what();
    } catch (const std::exception& error) {
        message = SourceError(job.place, error.what()).what();
    }
    const std::lock_guard lock(_mutex);
    // A set shows a repeated message once and sorts the errors, whichever thread was first.
    _errors.insert(message);
}

std::string Bakery::Cached(const std::string& recipe, const std::function<std::string()>& make) const
{
    const auto path =
        _folders.cache + '/' + std::to_string(std::hash<std::string>()(recipe)) + '-' + std::to_string(recipe.size());
    if (auto kept = TryReadFile(path)) {
        return std::move(*kept);
    }
    // If this throws, nothing is stored and the next bake tries again.
    auto result = make();
    WriteFile(path, result);
    return result;
}

void Bakery::Write(const std::string& name, std::string_view content)
{
    // The lock ends with this `if`, so the slow file access below does not hold up other jobs.
    if (const std::lock_guard lock(_mutex); !_written.insert(name).second) {
        throw std::runtime_error("another source also makes " + name);
    }
    const auto path = _folders.output + '/' + name;
    // A missing file differs even from empty content, so it still gets written.
    if (TryReadFile(path) != content) {
        WriteFile(path, content);
    }
}

void Bakery::RemoveStaleOutputs(std::initializer_list<const char*> folders)
{
    for (const char* folder : folders) {
        for (const auto& file : ListFiles(fs::path(_folders.output) / folder)) {
            // Names are compared as text: a file written as "SD//a.png" would count as stale. So
            // does the old output of a job that failed before its Write.
            if (!_written.contains(file.lexically_relative(_folders.output))) {
                fs::remove(file);
            }
        }
    }
}

} // namespace Zel::Bake
