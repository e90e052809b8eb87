/*
 * Deflates a part's bytes on worker threads in fixed-size pieces and rebuilds one raw deflate
 * stream and one CRC from them. DeflateStream cuts the appended bytes into pieces, puts up to 32
 * KiB of the bytes before each piece in front of it as a dictionary, and hands each piece to
 * DeflatePool::Submit. The pool's threads, and any caller that is submitting or waiting, take jobs
 * from one mutex-guarded queue through RunFront. Collect waits for the jobs in submission order,
 * gathers views of their outputs and combines their CRCs. The stream owns every Job, and a Job
 * must outlive its run, which is why the stream's destructor waits.
 */
#include "io/xlsx/container/deflate_pool.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <system_error>

namespace tablyx {

namespace {
// Equals the 32 KiB window that the window bits of 15 below give, so a dictionary never holds more
// history than deflate can refer to.
constexpr size_t kDictionarySize = 32768;
}

DeflatePool::DeflatePool(int threads) {
  for (int i = 0; i < threads; ++i) {
    try {
      // Each thread runs Work until stopping_ is set and the queue is empty, so jobs still queued
      // at destruction are run before the join.
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // fewer threads only make it slower
    }
  }
}

DeflatePool::~DeflatePool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock so that a worker between its predicate check and its wait cannot miss the
    // notify.
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int DeflatePool::DefaultThreads() {
  // hardware_concurrency may report 0; the clamp turns 0 into 1 and, for example, 16 into 8.
  unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 8u));
}

void DeflatePool::Submit(Job* job) {
  std::unique_lock<std::mutex> lock(mutex_);
  queue_.push_back(job);
  work_.notify_one();
  // A producer faster than the threads lends a hand, which also bounds the
  // bytes waiting in the queue.
  const size_t limit = 2 * threads_.size() + 2;
  while (queue_.size() > limit) RunFront(lock);
}

void DeflatePool::Wait(Job* job) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The caller runs queued jobs, possibly other streams' jobs, instead of sleeping. It sleeps only
  // when the queue is empty, which means another thread is running its job.
  while (!job->done) {
    if (!queue_.empty())
      RunFront(lock);
    else
      finished_.wait(lock);
  }
}

void DeflatePool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    RunFront(lock);
  }
}

void DeflatePool::RunFront(std::unique_lock<std::mutex>& lock) {
  Job* job = queue_.front();
  queue_.pop_front();
  // The lock is released during compression so other threads can queue and run jobs. Only this
  // thread touches the job until done is set.
  lock.unlock();
  try {
    Run(job);
  } catch (const std::bad_alloc&) {
    job->failed = true;  // reported when the part is collected
  }
  lock.lock();
  // done is set under the lock, so a Wait that checks it and then sleeps cannot miss the notify.
  job->done = true;
  finished_.notify_all();
}

std::string DeflatePool::TakeBuffer() {
  std::lock_guard<std::mutex> lock(spareMutex_);
  if (spare_.empty()) return std::string();
  std::string buffer = std::move(spare_.back());
  spare_.pop_back();
  return buffer;
}

void DeflatePool::Run(Job* job) {
  const auto* input = reinterpret_cast<const Bytef*>(job->input.data());
  const size_t dataLength = job->dataLength;
  job->crc = static_cast<uint32_t>(crc32_z(0, input + job->dictionaryLength, dataLength));
  z_stream z{};
  // Negative window bits produce a raw stream without the zlib header or trailer, so the pieces
  // can be joined end to end.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    job->failed = true;
    return;
  }
  if (job->dictionaryLength > 0 &&
      deflateSetDictionary(&z, input, static_cast<uInt>(job->dictionaryLength)) != Z_OK) {
    job->failed = true;
  }
  // Compressed into a buffer the thread keeps, then copied at its exact size.
  thread_local std::unique_ptr<Bytef[]> scratch;
  thread_local size_t scratchSize = 0;
  // The margin covers the empty stored block that a sync flush adds beyond the bound for a
  // finished stream.
  const size_t bound = deflateBound(&z, dataLength) + 16;
  // The scratch buffer only grows. Pieces are at most kPieceSize plus a dictionary, so its size
  // stays bounded.
  if (scratchSize < bound) {
    scratch.reset(new Bytef[bound]);
    scratchSize = bound;
  }
  z.next_in = const_cast<Bytef*>(input + job->dictionaryLength);
  z.avail_in = static_cast<uInt>(dataLength);
  z.next_out = scratch.get();
  z.avail_out = static_cast<uInt>(bound);
  // A piece that is not the last ends on a byte boundary without the final-block mark.
  int result = deflate(&z, job->last ? Z_FINISH : Z_SYNC_FLUSH);
  // There is one deflate call with all the input and enough output room. The last piece must reach
  // Z_STREAM_END; any other piece must return Z_OK with all its input consumed.
  if ((job->last && result != Z_STREAM_END) || (!job->last && (result != Z_OK || z.avail_in != 0)))
    job->failed = true;
  job->output.assign(reinterpret_cast<const char*>(scratch.get()), z.total_out);
  deflateEnd(&z);
  job->input.clear();
  std::lock_guard<std::mutex> lock(spareMutex_);
  // The cleared input keeps its capacity for a later TakeBuffer. At most 16 such buffers are kept.
  if (spare_.size() < 16) spare_.push_back(std::move(job->input));
  job->input = std::string();
}

DeflateStream::~DeflateStream() {
  // Jobs still queued point into this stream.
  for (auto& job : jobs_) pool_.Wait(job.get());
}

void DeflateStream::SubmitPiece(std::string_view data, bool last) {
  auto job = std::make_unique<DeflatePool::Job>();
  job->input = pool_.TakeBuffer();
  job->input.reserve(dictionary_.size() + data.size());
  job->input.append(dictionary_).append(data);
  job->dictionaryLength = dictionary_.size();
  job->dataLength = data.size();
  job->last = last;
  // The next piece's dictionary: the last 32 KiB of everything so far.
  if (data.size() >= kDictionarySize) {
    dictionary_.assign(data.substr(data.size() - kDictionarySize));
  } else {
    dictionary_.append(data);
    if (dictionary_.size() > kDictionarySize) dictionary_.erase(0, dictionary_.size() - kDictionarySize);
  }
  pool_.Submit(job.get());
  jobs_.push_back(std::move(job));
}

void DeflateStream::Append(std::string_view bytes) {
  size_ += bytes.size();
  // The strict > keeps at least the final bytes pending for the last piece. For example, 3 MiB
  // appended to an empty stream submits two pieces and keeps 1 MiB, which Finish sends as the last
  // piece.
  if (pending_.empty()) {
    // Whole pieces straight from the caller's bytes, without a copy to pending_.
    while (bytes.size() > kPieceSize) {
      SubmitPiece(bytes.substr(0, kPieceSize), false);
      bytes.remove_prefix(kPieceSize);
    }
    pending_.assign(bytes);
    return;
  }
  pending_.append(bytes);
  if (pending_.size() <= kPieceSize) return;
  // rest views pending_, which is safe because SubmitPiece copies each piece into its job before
  // pending_ is erased.
  std::string_view rest = pending_;
  while (rest.size() > kPieceSize) {
    SubmitPiece(rest.substr(0, kPieceSize), false);
    rest.remove_prefix(kPieceSize);
  }
  pending_.erase(0, pending_.size() - rest.size());
}

void DeflateStream::Finish() {
  if (finished_) return;
  // Repeated calls return at once, so Collect can call Finish after the caller already did.
  // Freeing pending_ and dictionary_ releases their memory.
  finished_ = true;
  SubmitPiece(pending_, true);
  pending_ = std::string();
  dictionary_ = std::string();
}

bool DeflateStream::Collect() {
  Finish();
  bool ok = true;
  pieces_.clear();
  compressedSize_ = 0;
  // The checksum of the whole part from the pieces' own.
  uLong crc = crc32(0, nullptr, 0);
  for (auto& job : jobs_) {
    pool_.Wait(job.get());
    ok = ok && !job->failed;
    // Each view points into its job's output, so it is valid only while this stream lives.
    pieces_.push_back(job->output);
    compressedSize_ += job->output.size();
    // crc32_combine64 yields the CRC of the two pieces joined in order; it needs the length of the
    // second piece, which is dataLength without the dictionary.
    crc = crc32_combine64(crc, job->crc, static_cast<z_off64_t>(job->dataLength));
  }
  crc_ = static_cast<uint32_t>(crc);
  return ok;
}

}  // namespace tablyx
