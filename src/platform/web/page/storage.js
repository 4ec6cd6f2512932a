// The page's files on the browser's storage: a folder of the program's file
// system kept in IndexedDB, one record a file or folder under its path, as
// Emscripten's IDBFS keeps them (what an earlier page saved is read back).
// Saving writes what this tab changed in one transaction and says whether
// the storage took it; loading takes in what other tabs saved and skips
// records it cannot use; a lock across the tabs (Web Locks) guards a file
// that several of them rewrite. Nothing here knows which files they are.
'use strict';

var VedoStorage = (function () {
  const DB_VERSION = 21, STORE = 'FILE_DATA';
  const TYPE = 0o170000, DIRECTORY = 0o040000, FILE = 0o100000;
  let root = null;       // the folder kept, as the program's file system names it
  let database = null;
  // What this tab knows the storage holds: path -> timestamp (ms).
  let known = new Map();
  // The records already warned of: each is told once a page.
  const warned = new Set();

  function openDatabase() {
    if (database) return Promise.resolve(database);
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(root, DB_VERSION);
      request.onupgradeneeded = () => {
        const store = request.result.objectStoreNames.contains(STORE)
          ? request.transaction.objectStore(STORE) : request.result.createObjectStore(STORE);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = () => {
        database = request.result;
        database.onversionchange = () => { database.close(); database = null; };
        resolve(database);
      };
      request.onerror = (event) => { event.preventDefault(); reject(request.error); };
    });
  }

  // Settles when the transaction has completed, fails when it ends in an
  // error or an abort (a QuotaExceededError ends one so). A transaction
  // given up before it is awaited is no unhandled failure.
  function finished(transaction) {
    const settled = new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new DOMException('aborted', 'AbortError'));
      transaction.onerror = (event) => reject(event.target.error || transaction.error);
    });
    settled.catch(() => {});
    return settled;
  }

  const describe = (error) => (error && error.name ? `${error.name}: ${error.message}` : String(error));
  const millis = (time) => (time instanceof Date ? time.getTime() : Number(time));

  // The folder as this tab's file system holds it: path -> mode, timestamp.
  function localEntries() {
    const entries = new Map();
    const walk = (folder) => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        const stat = FS.lstat(path);
        if (!FS.isDir(stat.mode) && !FS.isFile(stat.mode)) continue;
        entries.set(path, { mode: stat.mode, timestamp: millis(stat.mtime) });
        if (FS.isDir(stat.mode)) walk(path);
      }
    };
    walk(root);
    return entries;
  }

  // A record this page can take in: a path in the folder, a real date, a
  // file with its bytes or a folder. Anything else was not written here.
  function usable(path, value) {
    if (typeof path !== 'string' || !path.startsWith(root + '/') || path.split('/').includes('..')) return null;
    if (!value || typeof value !== 'object' || typeof value.mode !== 'number') return null;
    if (!(value.timestamp instanceof Date) || !Number.isFinite(value.timestamp.getTime())) return null;
    const entry = { mode: value.mode, timestamp: value.timestamp.getTime() };
    if ((value.mode & TYPE) === DIRECTORY) return entry;
    if ((value.mode & TYPE) !== FILE) return null;
    const bytes = value.contents;
    if (ArrayBuffer.isView(bytes)) entry.contents = new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    else if (bytes instanceof ArrayBuffer) entry.contents = new Uint8Array(bytes);
    else return null;
    return entry;
  }

  // Every record, the usable ones and the paths of the others.
  async function storedEntries() {
    const db = await openDatabase();
    const transaction = db.transaction([STORE], 'readonly');
    const done = finished(transaction);
    const entries = new Map(), skipped = [];
    transaction.objectStore(STORE).openCursor().onsuccess = (event) => {
      const cursor = event.target.result;
      if (!cursor) return;
      const entry = usable(cursor.primaryKey, cursor.value);
      if (entry) entries.set(cursor.primaryKey, entry);
      else skipped.push(String(cursor.primaryKey));
      cursor.continue();
    };
    await done;
    return { entries, skipped };
  }

  function removeLocal(path) {
    const stat = FS.lstat(path);
    if (FS.isDir(stat.mode)) {
      for (const name of FS.readdir(path)) if (name !== '.' && name !== '..') removeLocal(path + '/' + name);
      FS.rmdir(path);
    } else {
      FS.unlink(path);
    }
  }

  // A stored record into this tab's file system. A file already there
  // keeps its node, so the program's open handles read the new bytes.
  function takeIn(path, entry, here) {
    if (here && (here.mode & TYPE) !== (entry.mode & TYPE)) removeLocal(path);
    if ((entry.mode & TYPE) === DIRECTORY) {
      FS.mkdirTree(path);
    } else {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, entry.contents);
    }
    FS.chmod(path, entry.mode & 0o7777);
    FS.utime(path, entry.timestamp, entry.timestamp);
  }

  // Takes in what the storage holds. A file this tab made and has not
  // saved stays, unless exact: then the folder becomes what is stored.
  async function load(exact = false) {
    let stored;
    try {
      stored = await storedEntries();
    } catch (error) {
      console.warn(`VEDO: the saved files cannot be read (${describe(error)})`);
      return;
    }
    const { entries, skipped } = stored;
    const local = localEntries();
    for (const path of [...entries.keys()].sort()) {
      const entry = entries.get(path), here = local.get(path);
      if (here && here.timestamp === entry.timestamp && (here.mode & TYPE) === (entry.mode & TYPE)) continue;
      try {
        takeIn(path, entry, here);
      } catch (error) {
        entries.delete(path);
        skipped.push(path);
      }
    }
    const keep = new Set(skipped);
    for (const path of [...local.keys()].sort().reverse()) {
      if (entries.has(path) || keep.has(path) || (!exact && !known.has(path))) continue;
      try { removeLocal(path); } catch (error) { /* a folder another entry keeps */ }
    }
    const news = skipped.filter((path) => !warned.has(path));
    if (news.length) {
      news.forEach((path) => warned.add(path));
      console.warn(`VEDO: stored entries that cannot be used are skipped: ${news.join(', ')}`);
    }
    known = new Map([...entries].map(([path, entry]) => [path, entry.timestamp]));
  }

  // Saves what this tab changed since it last loaded or saved, in one
  // transaction: true once stored, false when the storage refused it (the
  // folder is then loaded back as stored, so nothing unsaved stays).
  async function save() {
    const local = localEntries();
    const changed = [...local].filter(([path, entry]) => known.get(path) !== entry.timestamp);
    const removed = [...known.keys()].filter((path) => !local.has(path));
    if (!changed.length && !removed.length) return true;
    let transaction = null;
    try {
      const db = await openDatabase();
      transaction = db.transaction([STORE], 'readwrite');
      const done = finished(transaction);
      const store = transaction.objectStore(STORE);
      for (const [path, entry] of changed) {
        const record = { timestamp: new Date(entry.timestamp), mode: entry.mode };
        if (FS.isFile(entry.mode)) record.contents = FS.readFile(path);
        store.put(record, path);
      }
      for (const path of removed) store.delete(path);
      await done;
    } catch (error) {
      try { if (transaction) transaction.abort(); } catch (ignored) { /* already ended */ }
      console.warn(`VEDO: the files cannot be saved in the browser's storage (${describe(error)})`);
      await load(true);
      return false;
    }
    for (const [path, entry] of changed) known.set(path, entry.timestamp);
    for (const path of removed) known.delete(path);
    return true;
  }

  // Removes the stored records whose path the test accepts; this tab's
  // file system is left alone (the page starts again afterwards).
  async function removeStored(accepts) {
    const db = await openDatabase();
    const transaction = db.transaction([STORE], 'readwrite');
    const done = finished(transaction);
    const store = transaction.objectStore(STORE);
    store.getAllKeys().onsuccess = (event) => {
      for (const key of event.target.result) if (accepts(String(key))) store.delete(key);
    };
    await done;
  }

  // The lock across tabs, one a file name, held by the open file fd until
  // unlock(fd). Once held, what the holder before saved is loaded. Where
  // the browser has no Web Locks, every lock is had at once.
  const held = new Map();
  function lock(fd, exclusive, waitMs) {
    if (!navigator.locks) return Promise.resolve(true);
    let name = 'vedo-file';
    try { name += ':' + FS.getStream(fd).path; } catch (error) { /* one lock for all */ }
    const options = { mode: exclusive ? 'exclusive' : 'shared' };
    if (waitMs > 0) options.signal = AbortSignal.timeout(waitMs);
    else options.ifAvailable = true;
    return new Promise((resolve) => {
      navigator.locks.request(name, options, (granted) => {
        if (!granted) { resolve(false); return undefined; }
        const release = new Promise((released) => held.set(fd, released));
        load().then(() => resolve(true));
        return release;
      }).catch(() => resolve(false));
    });
  }
  function unlock(fd) {
    const release = held.get(fd);
    held.delete(fd);
    if (release) release();
  }

  // Every lock given back: the program has ended, perhaps holding one.
  function unlockAll() {
    for (const fd of [...held.keys()]) unlock(fd);
  }

  return {
    // The folder of the program's file system kept on the storage.
    attach(folder) { root = folder; },
    load, save, removeStored, lock, unlock, unlockAll,
  };
})();
