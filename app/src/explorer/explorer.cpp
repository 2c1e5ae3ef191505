// The explorer's requests and answers: navigations, searches and checks sent to the explorer's own thread,
// which lists and posts each answer back to the main thread, where the newest navigation wins.
#include "explorer/explorer.hpp"

#include "base/channel.hpp"

#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ostream>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

namespace fs = std::filesystem;

namespace zorvi {
namespace {

// How a listed folder enters the history once it is shown.
struct Visit {
    enum Kind { Initial, Add, Step, Drives } kind = Add;
    std::int32_t target = 0;  // Step: the history's place of the folder
};

// What could not be listed or examined, and why. The log names it by its whole path, the panel by its
// name, which the panel's narrow message line can show whole.
struct Unavailable {
    std::string what;
    std::string why;

    std::string log_line() const { return "[explorer] " + what + " indisponível: " + why; }
    std::string message() const { return last_name_of(what) + " indisponível: " + why; }
};

// A navigation's answer: a folder or the drive list to show, or why it cannot be.
struct Listed {
    std::uint64_t navigation = 0;
    Visit visit;
    std::string search;  // the text the rows were filtered by
    std::string path;
    bool can_go_up = false;
    ExplorerRows rows;
    std::optional<Unavailable> failure;  // none when the rows came
    std::string log_line;                // a line to log beside the answer (the samples folder that could not be made)
};

// A large folder's entries examined: the listing `names` (whose rows went out first) with sizes and dates.
struct Examined {
    std::uint64_t navigation = 0;
    std::shared_ptr<const ExplorerListing> names;
    std::shared_ptr<const ExplorerListing> listing;
};

// The whole listing of a folder whose first part went out as its `Listed` answer: `rows` the whole
// one's, filtered by `search`.
struct Grown {
    std::uint64_t navigation = 0;
    std::shared_ptr<const ExplorerListing> first;
    std::string search;
    ExplorerRows rows;
};

struct Filtered {
    std::string search;
    ExplorerRows rows;
};

struct Checked {
    std::optional<Unavailable> failure;  // none: the file is there
};

struct ListJob {
    std::uint64_t navigation = 0;
    std::string path;  // empty for the initial folder, which the lister finds
    std::string search;
    Visit visit;
};
struct FilterJob {
    std::uint64_t filter = 0;
    std::shared_ptr<const ExplorerListing> listing;
    std::string search;
};
struct CheckJob {
    std::string path;
};
// Listings the window no longer shows, let go on the explorer's thread: freeing a large folder's
// entries takes time that grows with the folder.
struct ReleaseJob {
    std::vector<std::shared_ptr<const ExplorerListing>> listings;
};
using Job = std::variant<ListJob, FilterJob, CheckJob, ReleaseJob>;

Unavailable unavailable(const std::string& what, const std::error_code& why) { return {what, why.message()}; }

bool parent_exists(const fs::path& folder)
{
    const std::optional<fs::path> parent = parent_folder(folder);
    std::error_code ec;
    return parent && fs::is_directory(*parent, ec);
}

}  // namespace

struct Explorer::Shared {
    std::weak_ptr<ExplorerView> view;
    std::ostream* log = nullptr;
    std::uint64_t navigation = 0;                                 // the newest navigation asked for
    std::uint64_t filter = 0;                                     // the newest filter asked for
    std::string search;                                           // the newest search text
    std::string applied_search;                                   // the text the rows in the view were filtered by
    std::shared_ptr<const ExplorerListing> shown;                 // the listing the view shows, or will once filtered
    std::vector<std::shared_ptr<const ExplorerListing>> retired;  // to let go of on the explorer's thread
    std::function<void(FilterJob)> send_filter;
    std::function<void(ReleaseJob)> send_release;

    void show(std::shared_ptr<const ExplorerListing> listing)
    {
        retired.push_back(std::exchange(shown, std::move(listing)));
    }

    // After an answer: whatever listings it still holds, and those it replaced, go to the explorer's
    // thread, which lets go of them there (the view has let go of its own by now).
    template <typename Answer>
    void retire(Answer& answer)
    {
        if constexpr (std::is_same_v<Answer, Examined>) {
            retired.push_back(std::move(answer.names));
            retired.push_back(std::move(answer.listing));
        } else if constexpr (std::is_same_v<Answer, Grown>) {
            retired.push_back(std::move(answer.first));
            retired.push_back(std::move(answer.rows.listing));
        } else if constexpr (!std::is_same_v<Answer, Checked>) {
            retired.push_back(std::move(answer.rows.listing));
        }
        std::erase(retired, nullptr);
        if (!retired.empty()) send_release(ReleaseJob{std::exchange(retired, {})});
    }

    void log_line(const std::string& line) const
    {
        if (log) *log << line << '\n' << std::flush;
    }

    void refilter()
    {
        if (!shown) return;
        send_filter(FilterJob{++filter, shown, search});
    }

    void apply(Listed& listed)
    {
        if (listed.navigation != navigation) return;  // a newer navigation was asked for
        const auto view_held = view.lock();
        if (!view_held) return;
        ExplorerView& v = *view_held;
        if (!listed.log_line.empty()) log_line(listed.log_line);
        if (listed.failure) {
            log_line(listed.failure->log_line());
            v.set_message(listed.failure->message());
            return;
        }
        switch (listed.visit.kind) {
        case Visit::Initial:
            v.set_history({listed.path});
            v.set_history_index(0);
            break;
        case Visit::Add: {
            std::vector<std::string> history = v.history();
            const std::int32_t index = v.history_index();
            const std::size_t kept = index < 0 ? 0 : std::min(history.size(), static_cast<std::size_t>(index) + 1);
            history.resize(kept);
            history.push_back(listed.path);
            v.set_history_index(static_cast<std::int32_t>(kept));
            v.set_history(std::move(history));
            break;
        }
        case Visit::Step:
            if (listed.visit.target >= 0 && static_cast<std::size_t>(listed.visit.target) < v.history().size())
                v.set_history_index(listed.visit.target);
            break;
        case Visit::Drives:
            v.set_history({});
            v.set_history_index(-1);
            break;
        }
        v.set_path(listed.visit.kind == Visit::Drives ? std::string(kDriveListPath) : listed.path);
        v.set_can_go_up(listed.can_go_up);
        show(listed.rows.listing);
        applied_search = listed.search;
        v.set_entries(std::move(listed.rows));
        v.set_message({});
        if (listed.search != search) refilter();  // the text changed while the folder was listed
    }

    void apply(Examined& examined)
    {
        if (examined.navigation != navigation || examined.names != shown) return;  // another listing is shown
        const auto v = view.lock();
        if (!v) return;
        show(examined.listing);
        if (examined.listing->size() != examined.names->size()) {
            refilter();  // entries that could not be examined went: the rows' places change
            return;
        }
        v->set_examined(examined.listing);
        if (applied_search != search) refilter();  // a search of the names alone is overtaken
    }

    void apply(Grown& grown)
    {
        if (grown.navigation != navigation || grown.first != shown) return;  // another listing is shown
        const auto v = view.lock();
        if (!v) return;
        show(grown.rows.listing);
        if (grown.search != applied_search) {
            refilter();  // the text changed since the first part was filtered: the rows come anew
            return;
        }
        v->add_entries(std::move(grown.rows));
        if (applied_search != search) refilter();
    }

    void apply(Filtered& filtered)
    {
        if (filtered.rows.listing != shown || filtered.search != search) return;  // overtaken
        applied_search = filtered.search;
        if (const auto v = view.lock()) v->set_entries(std::move(filtered.rows));
    }

    void apply(Checked& checked)
    {
        const auto v = view.lock();
        if (!v) return;
        if (checked.failure) log_line(checked.failure->log_line());
        v->set_message(checked.failure ? checked.failure->message() : std::string());
    }
};

// The explorer's thread: it takes the jobs in the order they were sent and posts each answer to the
// main thread, where it finds the explorer's main-thread side while that lives.
struct Explorer::Lister {
    MainThreadPost post;
    DriveLister list_drives;
    std::function<fs::path()> samples_folder;
    std::weak_ptr<Shared> shared;
    std::atomic<std::uint64_t> newest_navigation{0};
    std::atomic<std::uint64_t> newest_filter{0};
    std::atomic<bool> closing{false};
    std::optional<Sender<Job>> jobs;
    std::thread thread;

    void send(Job job)
    {
        if (!jobs) {
            auto [sender, receiver] = make_channel<Job>();
            jobs.emplace(std::move(sender));
            thread = std::thread([this, receiver = std::move(receiver)]() mutable { run(receiver); });
            pthread_setname_np(thread.native_handle(), "zorvi-explorer");
        }
        jobs->send(std::move(job));
    }

    ~Lister()
    {
        closing = true;
        jobs.reset();  // the thread ends once it has seen the last job
        if (thread.joinable()) thread.join();
    }

    template <typename Answer>
    void answer(Answer answer)
    {
        if (closing) return;
        post([shared = shared, answer = std::move(answer)]() mutable {
            if (const auto held = shared.lock()) {
                held->apply(answer);
                held->retire(answer);
            }
        });
    }

    bool overtaken(std::uint64_t navigation) const { return closing || navigation < newest_navigation.load(); }

    void run(Receiver<Job>& receiver)
    {
        while (std::optional<Job> job = receiver.receive()) {
            if (closing) continue;
            std::visit([this](auto& j) { handle(j); }, *job);
        }
    }

    void handle(ListJob& job)
    {
        if (overtaken(job.navigation)) return;
        Listed listed;
        listed.navigation = job.navigation;
        listed.visit = job.visit;
        listed.search = job.search;
        if (job.visit.kind == Visit::Drives) {
            auto drives = list_drives();
            if (!drives) {
                listed.failure = Unavailable{kDriveListPath, drives.error().message};
            } else {
                auto listing = std::make_shared<const ExplorerListing>(drive_listing(*drives));
                listed.rows = {listing, rows_matching(*listing, job.search)};
            }
            return answer(std::move(listed));
        }
        fs::path folder = job.path;
        if (job.visit.kind == Visit::Initial) {
            folder = samples_folder();
            std::error_code ec;
            fs::create_directories(folder, ec);
            if (ec || !fs::is_directory(folder)) {
                const std::string reason = ec ? ec.message() : "not a folder";
                listed.log_line = Unavailable{folder.native(), reason}.log_line();
                std::error_code cwd_error;
                folder = fs::current_path(cwd_error);
                if (cwd_error) folder = ".";
            }
        }
        const auto stop = [&] { return overtaken(job.navigation); };
        listed.path = folder.native();
        listed.can_go_up = parent_exists(folder);
        // A folder of many entries shows the first ones read at once (in order among themselves), and
        // every entry once all are read, names before sizes and dates.
        std::shared_ptr<const ExplorerListing> first;
        const auto show_first = [&](ExplorerListing part) {
            first = std::make_shared<const ExplorerListing>(std::move(part));
            Listed shown_first = listed;
            shown_first.rows = {first, rows_matching(*first, job.search)};
            answer(std::move(shown_first));
        };
        std::error_code why;
        ExplorerListing names = read_folder_names(folder, &why, stop, show_first);
        if (overtaken(job.navigation)) return;  // it may have stopped part way
        if (why) {
            listed.failure = unavailable(folder.native(), why);
            return answer(std::move(listed));
        }
        if (first) {
            auto whole = std::make_shared<const ExplorerListing>(std::move(names));
            answer(Grown{job.navigation, std::move(first), job.search, {whole, rows_matching(*whole, job.search)}});
            std::optional<ExplorerListing> examined = examine_entries(*whole, stop);
            if (!examined) return;
            answer(Examined{job.navigation, whole, std::make_shared<const ExplorerListing>(std::move(*examined))});
            return;
        }
        // A folder of at most `kFirstPartEntries`: examining its entries adds a few milliseconds at most,
        // and its rows come whole, in one frame.
        std::optional<ExplorerListing> examined = examine_entries(names, stop);
        if (!examined) return;
        auto listing = std::make_shared<const ExplorerListing>(std::move(*examined));
        listed.rows = {listing, rows_matching(*listing, job.search)};
        answer(std::move(listed));
    }

    void handle(FilterJob& job)
    {
        if (job.filter < newest_filter.load()) return;  // a newer search follows
        answer(Filtered{job.search, {job.listing, rows_matching(*job.listing, job.search)}});
    }

    void handle(ReleaseJob&) {}  // the listings go with the job, here

    void handle(CheckJob& job)
    {
        struct stat status {};
        Checked checked;
        if (::stat(job.path.c_str(), &status) != 0)
            checked.failure = unavailable(job.path, std::error_code(errno, std::generic_category()));
        answer(std::move(checked));
    }
};

Explorer::Explorer(std::weak_ptr<ExplorerView> view, MainThreadPost post, DriveLister list_drives,
                   std::function<fs::path()> samples_folder, std::ostream* log)
    : shared_(std::make_shared<Shared>()), lister_(std::make_unique<Lister>())
{
    shared_->view = std::move(view);
    shared_->log = log;
    lister_->post = std::move(post);
    lister_->list_drives = std::move(list_drives);
    lister_->samples_folder = std::move(samples_folder);
    lister_->shared = shared_;
    shared_->send_release = [lister = lister_.get()](ReleaseJob job) { lister->send(std::move(job)); };
    shared_->send_filter = [lister = lister_.get()](FilterJob job) {
        lister->newest_filter = job.filter;
        lister->send(std::move(job));
    };
}

Explorer::~Explorer() = default;

namespace {

void send_navigation(Explorer::Shared& shared, Explorer::Lister& lister, std::string path, std::string search,
                     Visit visit)
{
    const std::uint64_t navigation = ++shared.navigation;
    lister.newest_navigation = navigation;
    lister.send(ListJob{navigation, std::move(path), std::move(search), visit});
}

}  // namespace

void Explorer::open_initial_folder()
{
    if (shared_->view.expired()) return;
    send_navigation(*shared_, *lister_, {}, {}, {Visit::Initial});  // the search box is not consulted at start-up
}

void Explorer::list_folder(const std::string& path, bool add_to_history)
{
    const auto view = shared_->view.lock();
    if (!view) return;
    shared_->search = view->search_text();
    send_navigation(*shared_, *lister_, path, shared_->search,
                    {add_to_history ? Visit::Add : Visit::Step, view->history_index()});
}

void Explorer::go_up()
{
    const auto view = shared_->view.lock();
    if (!view) return;
    if (const std::optional<fs::path> parent = parent_folder(view->path())) list_folder(parent->native(), true);
}

void Explorer::go_to_history(std::int32_t step)
{
    const auto view = shared_->view.lock();
    if (!view) return;
    const std::vector<std::string> history = view->history();
    const std::int64_t target = std::int64_t{view->history_index()} + step;
    if (target < 0 || target >= static_cast<std::int64_t>(history.size())) return;
    shared_->search = view->search_text();
    send_navigation(*shared_, *lister_, history[static_cast<std::size_t>(target)], shared_->search,
                    {Visit::Step, static_cast<std::int32_t>(target)});
}

void Explorer::search(const std::string& text)
{
    if (shared_->view.expired()) return;
    shared_->search = text;
    shared_->refilter();
}

void Explorer::show_drive_list()
{
    const auto view = shared_->view.lock();
    if (!view) return;
    shared_->search = view->search_text();
    send_navigation(*shared_, *lister_, {}, shared_->search, {Visit::Drives});
}

void Explorer::check_file(const std::string& path)
{
    if (shared_->view.expired()) return;
    lister_->send(CheckJob{path});
}

}  // namespace zorvi
