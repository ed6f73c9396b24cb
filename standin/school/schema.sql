-- The stand-in school's state. Times are local, as ISO text. BOOLEAN and JSON_TEXT tell Database how to read a column.

CREATE TABLE signing (
    secret TEXT NOT NULL,
    issued INTEGER NOT NULL DEFAULT 0,   -- serial of the last token
    withdrawn INTEGER NOT NULL DEFAULT 0 -- access tokens up to this serial are outdated
);

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE,
    password TEXT NOT NULL,
    note TEXT NOT NULL DEFAULT ''
);

CREATE TABLE offices (
    geo_id INTEGER PRIMARY KEY,
    title TEXT NOT NULL
);

CREATE TABLE groups (
    id INTEGER PRIMARY KEY,
    teacher_id INTEGER NOT NULL,
    title JSON_TEXT NOT NULL, -- a string, or an object with one for each language
    school_id INTEGER NOT NULL DEFAULT 0,
    lesson_day INTEGER NOT NULL DEFAULT 0,
    lesson_time TEXT NOT NULL DEFAULT '',
    course_type TEXT NOT NULL DEFAULT '0',
    price REAL NOT NULL DEFAULT 0,
    topic TEXT NOT NULL DEFAULT 'S2',
    digit TEXT NOT NULL DEFAULT '1',
    message TEXT NOT NULL DEFAULT ''
);

CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    account_id INTEGER REFERENCES accounts,
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    role TEXT NOT NULL DEFAULT 'student',
    role_id INTEGER NOT NULL DEFAULT 5,
    course_id INTEGER NOT NULL DEFAULT 0, -- the group
    status INTEGER NOT NULL DEFAULT 0,
    hw_type TEXT NOT NULL DEFAULT 'manual',
    notification INTEGER NOT NULL DEFAULT 0,
    balance REAL NOT NULL DEFAULT 0,      -- of the school's fees, not coins
    disabled BOOLEAN NOT NULL DEFAULT 0,
    game_topic TEXT NOT NULL DEFAULT 'S2',
    digits INTEGER NOT NULL DEFAULT 1,
    ar_access BOOLEAN NOT NULL DEFAULT 0,
    -- Earned before the first start; what is played here is added.
    cycles INTEGER NOT NULL DEFAULT 0,
    bracelets INTEGER NOT NULL DEFAULT 0,
    olympic_wins INTEGER NOT NULL DEFAULT 0,
    correct_actions INTEGER NOT NULL DEFAULT 0
);

-- The sets that a pupil gets every day.
CREATE TABLE homework_plan (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    game_type TEXT NOT NULL,
    game_topic TEXT NOT NULL,
    width INTEGER NOT NULL DEFAULT 1,
    inline BOOLEAN NOT NULL DEFAULT 0,
    eabacus BOOLEAN NOT NULL DEFAULT 1,
    symmetric BOOLEAN NOT NULL DEFAULT 0,
    rounding BOOLEAN NOT NULL DEFAULT 0,
    base INTEGER NOT NULL DEFAULT 0,
    playtime INTEGER NOT NULL DEFAULT 60,     -- seconds
    start_time INTEGER NOT NULL DEFAULT 2000, -- milliseconds for which a number is shown
    actions INTEGER NOT NULL DEFAULT 4
);

CREATE TABLE homework (
    id INTEGER PRIMARY KEY,
    plan_id INTEGER NOT NULL REFERENCES homework_plan ON DELETE CASCADE,
    day TEXT NOT NULL,
    created TEXT NOT NULL,
    uploaded TEXT,
    results JSON_TEXT
);

CREATE VIEW homework_days AS
SELECT user_id, day, count(*) AS sets, count(uploaded) AS done, date(max(uploaded)) AS last_upload
FROM homework JOIN homework_plan ON homework_plan.id = plan_id
GROUP BY user_id, day;

-- One answered exercise.
CREATE TABLE results (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    date TEXT NOT NULL,
    game_type TEXT NOT NULL,
    game_topic TEXT NOT NULL,
    width INTEGER NOT NULL,
    inline BOOLEAN NOT NULL DEFAULT 0,
    eabacus BOOLEAN NOT NULL DEFAULT 0,
    symmetric BOOLEAN NOT NULL DEFAULT 0,
    rounding BOOLEAN NOT NULL DEFAULT 0,
    base INTEGER NOT NULL DEFAULT 0,
    simulator BOOLEAN NOT NULL,
    result BOOLEAN NOT NULL,
    actions INTEGER NOT NULL,
    speed REAL NOT NULL, -- seconds for one action
    seq JSON_TEXT NOT NULL DEFAULT '[]'
);

-- A row without a level and a day is a classmate's standing result, which counts at every level on every day.
CREATE TABLE olympiad (
    user_id INTEGER NOT NULL REFERENCES users,
    level_id INTEGER,
    day TEXT,
    correct INTEGER NOT NULL,
    play_time REAL NOT NULL
);

CREATE TABLE cards (
    ar_code INTEGER PRIMARY KEY,
    url TEXT NOT NULL,
    title TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE collections (
    user_id INTEGER NOT NULL REFERENCES users,
    ar_code INTEGER NOT NULL REFERENCES cards,
    state TEXT NOT NULL CHECK (state IN ('owned', 'collecting', 'locked')),
    pieces JSON_TEXT NOT NULL,
    PRIMARY KEY (user_id, ar_code)
);

-- The pupils who join a lesson from home, and how they answer.
CREATE TABLE online_pupils (
    user_id INTEGER PRIMARY KEY REFERENCES users,
    think_ms INTEGER NOT NULL,
    wrong_every INTEGER NOT NULL DEFAULT 0 -- 3: every third answer is wrong; 0: none is
);

CREATE TABLE devices (
    mac TEXT PRIMARY KEY COLLATE NOCASE,
    address TEXT NOT NULL,
    number TEXT NOT NULL DEFAULT '',
    nameplate TEXT NOT NULL DEFAULT '',
    sticker TEXT NOT NULL DEFAULT ''
);

CREATE TABLE error_reports (
    id_error TEXT NOT NULL,
    date TEXT NOT NULL,
    text_error TEXT NOT NULL
);

CREATE TABLE customers (
    id INTEGER PRIMARY KEY REFERENCES users,
    acc TEXT NOT NULL UNIQUE,
    balance INTEGER NOT NULL CHECK (balance >= 0),
    isvip BOOLEAN NOT NULL DEFAULT 0,
    created TEXT NOT NULL DEFAULT '2024-09-01T00:00:00.000'
);

CREATE TABLE products (
    id INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    detail TEXT NOT NULL,
    img TEXT NOT NULL, -- a path under files/, or a data address
    price INTEGER NOT NULL,
    vip INTEGER NOT NULL DEFAULT 0,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    promo INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE cart (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    customer_id INTEGER NOT NULL REFERENCES customers,
    product_id INTEGER NOT NULL REFERENCES products,
    quantity INTEGER NOT NULL,
    UNIQUE (customer_id, product_id)
);

-- Every change of a balance.
CREATE TABLE ledger (
    id INTEGER PRIMARY KEY,
    customer_id INTEGER NOT NULL REFERENCES customers,
    date TEXT NOT NULL,
    kind TEXT NOT NULL,
    amount INTEGER NOT NULL,
    note TEXT NOT NULL
);
