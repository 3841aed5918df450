-- Sample product database of the roller-guide calculation program.
--
-- SAMPLE DATA: an invented but plausible range of small aluminium roller
-- guides for development and tests. It is NOT a real catalogue; no value here
-- may be used to size a real machine.
--
-- Built into DBYX.db at build time (yx_sqlrun). The program opens the file
-- read-only and converts every column to text with its SQL function cstr, so
-- whole numbers are stored as INTEGER ("45") and measurements as NUMERIC
-- (22.5 is shown as "22,5" under German regional settings).
--
-- Contents
--   Einstellung   settings (key Beschr, value Wert): edition, required
--                 safeties times ten, the table sets of the setting groups
--                 YX (standard series), YW (linear modules) and So (special
--                 design), the system-information programs of the about box
--   <set>_Serie   role a, the series table of a table set: one row per size
--   <set>_YT      role b, the double-rail (cassette) table of a table set
--   <set>_YU      role c, the single-rail (roller-shoe) table of a table set
--   Vertreter     representatives
--   Info          information about this database
--   YXSonder, YTSonder, YUSonder   stored special series, joined on IDNr
--
-- Column meanings (lengths in mm, load ratings in N)
--   Serie series designation, Gr size, a1/a2 inner/outer load-bearing
--   distance of the carriage, AnzR number of rollers, C/Co dynamic/static
--   load rating of the carriage, Ls carriage length, D roller diameter,
--   TypR roller type (N needle rollers, K ball bearings);
--   double rail: b1 lateral bearing distance, h1 lever height, B moment
--   distance, Best order number, KBs smallest rail distance (cassette
--   width), Kh9 overall height, KBF rail width, Kh3 rail height;
--   single rail: b2 bearing distance, h2 lever height, B moment distance,
--   Best order number, KB1 smallest rail distance (roller-shoe width), Kh1
--   roller-shoe height, KBE rail width, Kh3 rail height.
--
-- Key and town columns compare without regard to letter case (NOCASE).

BEGIN TRANSACTION;

-- Settings ----------------------------------------------------------------
CREATE TABLE Einstellung (
    Beschr TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    Wert   TEXT NOT NULL
);
INSERT INTO Einstellung (Beschr, Wert) VALUES
    ('PrgVers', 'StdVer'),
    ('StdSiko', '20'),
    ('SwSiko', '25'),
    ('WeSiko', '35'),
    ('SysInfo', 'hardinfo;kinfocenter;gnome-system-monitor;xfce4-taskmanager'),
    ('YXTblAnz', '7'),
    ('YXTblNam0', 'YXN4_Serie/YXN6_Serie/YXN8_Serie/YXK4_Serie/YXK6_Serie/YXK8_Serie/YXR4_Serie/'),
    ('YXTblNam1', 'YXN4_YT/YXN6_YT/YXN8_YT/YXK4_YT/YXK6_YT/YXK8_YT/YXR4_YT/'),
    ('YXTblNam2', 'YXN4_YU/YXN6_YU/YXN8_YU/YXK4_YU/YXK6_YU/YXK8_YU/YXR4_YU/'),
    ('YWTblAnz', '1'),
    ('YWTblNam0', 'YWN4_Serie/'),
    ('YWTblNam1', 'YWN4_YT/'),
    ('YWTblNam2', 'YWN4_YU/'),
    ('SoTblAnz', '1'),
    ('SoTblNam0', 'YSN6_Serie/'),
    ('SoTblNam1', 'YSN6_YT/'),
    ('SoTblNam2', 'YSN6_YU/');

-- Table set YXN4 (group YX): needle rollers, 4 per cassette
----------------------------------------------------------------------------
CREATE TABLE YXN4_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YXN4_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YXN4', 12,  13.5,    24, 4,   1760,   1090,   36,   6, 'N'),
    ('YXN4', 15,    17,    30, 4,   2600,   1610,   45,   8, 'N'),
    ('YXN4', 20,  22.5,    40, 4,   4200,   2600,   60,  10, 'N'),
    ('YXN4', 25,    28,    50, 4,   6300,   3900,   75,  13, 'N'),
    ('YXN4', 35,  39.5,    70, 4,  11760,   7280,  105,  19, 'N'),
    ('YXN4', 45,  50.5,    90, 4,  19320,  11960,  135,  26, 'N');
CREATE TABLE YXN4_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXN4_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTN4', 12, 11.5,    8,    9, 'KN4-12',  30,  16,  24,    8),
    ('YTN4', 15,   14,  9.5,   11, 'KN4-15',  36,  19,  30,  9.5),
    ('YTN4', 20, 18.5, 12.5,   15, 'KN4-20',  46,  24,  40,   12),
    ('YTN4', 25,   23,   15,   19, 'KN4-25',  56,  29,  50, 14.5),
    ('YTN4', 35,   32,   21,   26, 'KN4-35',  76,  40,  70,   20),
    ('YTN4', 45,   41,   27,   34, 'KN4-45',  96,  51,  90,   25);
CREATE TABLE YXN4_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXN4_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUN4', 12,    6,    7,    8, 'RN4-12',  22,  14,  12,    7),
    ('YUN4', 15,  7.5,  8.5,   10, 'RN4-15',  27,  17,  15,  8.5),
    ('YUN4', 20,   10,   11,   13, 'RN4-20',  34,  22,  20,   11),
    ('YUN4', 25, 12.5, 13.5,   16, 'RN4-25',  42,  27,  25, 13.5),
    ('YUN4', 35, 17.5,   19, 22.5, 'RN4-35',  58,  37,  35,   19),
    ('YUN4', 45, 22.5, 24.5,   29, 'RN4-45',  74,  47,  45, 24.5);

-- Table set YXN6 (group YX): needle rollers, 6 per cassette
----------------------------------------------------------------------------
CREATE TABLE YXN6_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YXN6_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YXN6', 12,    18,  33.5, 6,   2540,   1640,   48,   6, 'N'),
    ('YXN6', 15,  22.5,    42, 6,   3750,   2420,   60,   8, 'N'),
    ('YXN6', 20,    30,    56, 6,   6050,   3900,   80,  10, 'N'),
    ('YXN6', 25,  37.5,    70, 6,   9070,   5850,  100,  13, 'N'),
    ('YXN6', 35,  52.5,    98, 6,  16930,  10920,  140,  19, 'N'),
    ('YXN6', 45,  67.5,   126, 6,  27820,  17940,  180,  26, 'N');
CREATE TABLE YXN6_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXN6_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTN6', 12, 11.5,    8,    9, 'KN6-12',  30,  16,  24,    8),
    ('YTN6', 15,   14,  9.5,   11, 'KN6-15',  36,  19,  30,  9.5),
    ('YTN6', 20, 18.5, 12.5,   15, 'KN6-20',  46,  24,  40,   12),
    ('YTN6', 25,   23,   15,   19, 'KN6-25',  56,  29,  50, 14.5),
    ('YTN6', 35,   32,   21,   26, 'KN6-35',  76,  40,  70,   20),
    ('YTN6', 45,   41,   27,   34, 'KN6-45',  96,  51,  90,   25);
CREATE TABLE YXN6_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXN6_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUN6', 12,    6,    7,    8, 'RN6-12',  22,  14,  12,    7),
    ('YUN6', 15,  7.5,  8.5,   10, 'RN6-15',  27,  17,  15,  8.5),
    ('YUN6', 20,   10,   11,   13, 'RN6-20',  34,  22,  20,   11),
    ('YUN6', 25, 12.5, 13.5,   16, 'RN6-25',  42,  27,  25, 13.5),
    ('YUN6', 35, 17.5,   19, 22.5, 'RN6-35',  58,  37,  35,   19),
    ('YUN6', 45, 22.5, 24.5,   29, 'RN6-45',  74,  47,  45, 24.5);

-- Table set YXN8 (group YX): needle rollers, 8 per cassette (from size 20 only)
----------------------------------------------------------------------------
CREATE TABLE YXN8_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YXN8_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YXN8', 20,  37.5,    72, 8,   7850,   5200,  100,  10, 'N'),
    ('YXN8', 25,    47,    90, 8,  11780,   7800,  125,  13, 'N'),
    ('YXN8', 35,  65.5,   126, 8,  21990,  14560,  175,  19, 'N'),
    ('YXN8', 45,  84.5,   162, 8,  36130,  23920,  225,  26, 'N');
CREATE TABLE YXN8_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXN8_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTN8', 20, 18.5, 12.5,   15, 'KN8-20',  46,  24,  40,   12),
    ('YTN8', 25,   23,   15,   19, 'KN8-25',  56,  29,  50, 14.5),
    ('YTN8', 35,   32,   21,   26, 'KN8-35',  76,  40,  70,   20),
    ('YTN8', 45,   41,   27,   34, 'KN8-45',  96,  51,  90,   25);
CREATE TABLE YXN8_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXN8_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUN8', 20,   10,   11,   13, 'RN8-20',  34,  22,  20,   11),
    ('YUN8', 25, 12.5, 13.5,   16, 'RN8-25',  42,  27,  25, 13.5),
    ('YUN8', 35, 17.5,   19, 22.5, 'RN8-35',  58,  37,  35,   19),
    ('YUN8', 45, 22.5, 24.5,   29, 'RN8-45',  74,  47,  45, 24.5);

-- Table set YXK4 (group YX): ball bearings, 4 per cassette
----------------------------------------------------------------------------
CREATE TABLE YXK4_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YXK4_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YXK4', 12,  13.5,    24, 4,   1390,    800,   36,   6, 'K'),
    ('YXK4', 15,    17,    30, 4,   2050,   1180,   45,   8, 'K'),
    ('YXK4', 20,  22.5,    40, 4,   3300,   1900,   60,  10, 'K'),
    ('YXK4', 25,    28,    50, 4,   4950,   2850,   75,  13, 'K'),
    ('YXK4', 35,  39.5,    70, 4,   9240,   5320,  105,  19, 'K'),
    ('YXK4', 45,  50.5,    90, 4,  15180,   8740,  135,  26, 'K');
CREATE TABLE YXK4_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXK4_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTK4', 12, 11.5,    8,    9, 'KK4-12',  30,  16,  24,    8),
    ('YTK4', 15,   14,  9.5,   11, 'KK4-15',  36,  19,  30,  9.5),
    ('YTK4', 20, 18.5, 12.5,   15, 'KK4-20',  46,  24,  40,   12),
    ('YTK4', 25,   23,   15,   19, 'KK4-25',  56,  29,  50, 14.5),
    ('YTK4', 35,   32,   21,   26, 'KK4-35',  76,  40,  70,   20),
    ('YTK4', 45,   41,   27,   34, 'KK4-45',  96,  51,  90,   25);
CREATE TABLE YXK4_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXK4_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUK4', 12,    6,    7,    8, 'RK4-12',  22,  14,  12,    7),
    ('YUK4', 15,  7.5,  8.5,   10, 'RK4-15',  27,  17,  15,  8.5),
    ('YUK4', 20,   10,   11,   13, 'RK4-20',  34,  22,  20,   11),
    ('YUK4', 25, 12.5, 13.5,   16, 'RK4-25',  42,  27,  25, 13.5),
    ('YUK4', 35, 17.5,   19, 22.5, 'RK4-35',  58,  37,  35,   19),
    ('YUK4', 45, 22.5, 24.5,   29, 'RK4-45',  74,  47,  45, 24.5);

-- Table set YXK6 (group YX): ball bearings, 6 per cassette
----------------------------------------------------------------------------
CREATE TABLE YXK6_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YXK6_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YXK6', 12,    18,  33.5, 6,   2000,   1200,   48,   6, 'K'),
    ('YXK6', 15,  22.5,    42, 6,   2950,   1770,   60,   8, 'K'),
    ('YXK6', 20,    30,    56, 6,   4750,   2850,   80,  10, 'K'),
    ('YXK6', 25,  37.5,    70, 6,   7130,   4280,  100,  13, 'K'),
    ('YXK6', 35,  52.5,    98, 6,  13310,   7980,  140,  19, 'K'),
    ('YXK6', 45,  67.5,   126, 6,  21860,  13110,  180,  26, 'K');
CREATE TABLE YXK6_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXK6_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTK6', 12, 11.5,    8,    9, 'KK6-12',  30,  16,  24,    8),
    ('YTK6', 15,   14,  9.5,   11, 'KK6-15',  36,  19,  30,  9.5),
    ('YTK6', 20, 18.5, 12.5,   15, 'KK6-20',  46,  24,  40,   12),
    ('YTK6', 25,   23,   15,   19, 'KK6-25',  56,  29,  50, 14.5),
    ('YTK6', 35,   32,   21,   26, 'KK6-35',  76,  40,  70,   20),
    ('YTK6', 45,   41,   27,   34, 'KK6-45',  96,  51,  90,   25);
CREATE TABLE YXK6_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXK6_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUK6', 12,    6,    7,    8, 'RK6-12',  22,  14,  12,    7),
    ('YUK6', 15,  7.5,  8.5,   10, 'RK6-15',  27,  17,  15,  8.5),
    ('YUK6', 20,   10,   11,   13, 'RK6-20',  34,  22,  20,   11),
    ('YUK6', 25, 12.5, 13.5,   16, 'RK6-25',  42,  27,  25, 13.5),
    ('YUK6', 35, 17.5,   19, 22.5, 'RK6-35',  58,  37,  35,   19),
    ('YUK6', 45, 22.5, 24.5,   29, 'RK6-45',  74,  47,  45, 24.5);

-- Table set YXK8 (group YX): ball bearings, 8 per cassette
----------------------------------------------------------------------------
CREATE TABLE YXK8_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YXK8_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YXK8', 12,  22.5,    43, 8,   2590,   1600,   60,   6, 'K'),
    ('YXK8', 15,    28,    54, 8,   3830,   2360,   75,   8, 'K'),
    ('YXK8', 20,  37.5,    72, 8,   6170,   3800,  100,  10, 'K'),
    ('YXK8', 25,    47,    90, 8,   9260,   5700,  125,  13, 'K'),
    ('YXK8', 35,  65.5,   126, 8,  17280,  10640,  175,  19, 'K'),
    ('YXK8', 45,  84.5,   162, 8,  28390,  17480,  225,  26, 'K');
CREATE TABLE YXK8_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXK8_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTK8', 12, 11.5,    8,    9, 'KK8-12',  30,  16,  24,    8),
    ('YTK8', 15,   14,  9.5,   11, 'KK8-15',  36,  19,  30,  9.5),
    ('YTK8', 20, 18.5, 12.5,   15, 'KK8-20',  46,  24,  40,   12),
    ('YTK8', 25,   23,   15,   19, 'KK8-25',  56,  29,  50, 14.5),
    ('YTK8', 35,   32,   21,   26, 'KK8-35',  76,  40,  70,   20),
    ('YTK8', 45,   41,   27,   34, 'KK8-45',  96,  51,  90,   25);
CREATE TABLE YXK8_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXK8_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUK8', 12,    6,    7,    8, 'RK8-12',  22,  14,  12,    7),
    ('YUK8', 15,  7.5,  8.5,   10, 'RK8-15',  27,  17,  15,  8.5),
    ('YUK8', 20,   10,   11,   13, 'RK8-20',  34,  22,  20,   11),
    ('YUK8', 25, 12.5, 13.5,   16, 'RK8-25',  42,  27,  25, 13.5),
    ('YUK8', 35, 17.5,   19, 22.5, 'RK8-35',  58,  37,  35,   19),
    ('YUK8', 45, 22.5, 24.5,   29, 'RK8-45',  74,  47,  45, 24.5);

-- Table set YXR4 (group YX): stainless ball bearings, 4 per cassette (up to size 35)
----------------------------------------------------------------------------
CREATE TABLE YXR4_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YXR4_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YXR4', 12,  13.5,    24, 4,   1110,    640,   36,   6, 'K'),
    ('YXR4', 15,    17,    30, 4,   1640,    940,   45,   8, 'K'),
    ('YXR4', 20,  22.5,    40, 4,   2640,   1520,   60,  10, 'K'),
    ('YXR4', 25,    28,    50, 4,   3960,   2280,   75,  13, 'K'),
    ('YXR4', 35,  39.5,    70, 4,   7390,   4260,  105,  19, 'K');
CREATE TABLE YXR4_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXR4_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTR4', 12, 11.5,    8,    9, 'KR4-12',  30,  16,  24,    8),
    ('YTR4', 15,   14,  9.5,   11, 'KR4-15',  36,  19,  30,  9.5),
    ('YTR4', 20, 18.5, 12.5,   15, 'KR4-20',  46,  24,  40,   12),
    ('YTR4', 25,   23,   15,   19, 'KR4-25',  56,  29,  50, 14.5),
    ('YTR4', 35,   32,   21,   26, 'KR4-35',  76,  40,  70,   20);
CREATE TABLE YXR4_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXR4_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUR4', 12,    6,    7,    8, 'RR4-12',  22,  14,  12,    7),
    ('YUR4', 15,  7.5,  8.5,   10, 'RR4-15',  27,  17,  15,  8.5),
    ('YUR4', 20,   10,   11,   13, 'RR4-20',  34,  22,  20,   11),
    ('YUR4', 25, 12.5, 13.5,   16, 'RR4-25',  42,  27,  25, 13.5),
    ('YUR4', 35, 17.5,   19, 22.5, 'RR4-35',  58,  37,  35,   19);

-- Table set YWN4 (group YW): linear module, needle rollers, 4 per cassette
----------------------------------------------------------------------------
CREATE TABLE YWN4_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YWN4_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YWN4', 15,    17,    30, 4,   2600,   1610,   45,   8, 'N'),
    ('YWN4', 20,  22.5,    40, 4,   4200,   2600,   60,  10, 'N'),
    ('YWN4', 25,    28,    50, 4,   6300,   3900,   75,  13, 'N'),
    ('YWN4', 35,  39.5,    70, 4,  11760,   7280,  105,  19, 'N');
CREATE TABLE YWN4_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YWN4_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTW4', 15, 22.5, 19.5, 17.5, 'MW4-15',  56,  29,  50,  9.5),
    ('YTW4', 20, 29.5, 22.5,   24, 'MW4-20',  66,  34,  60,   12),
    ('YTW4', 25,   37,   25, 30.5, 'MW4-25',  76,  39,  70, 14.5),
    ('YTW4', 35,   51,   31, 41.5, 'MW4-35',  96,  50,  90,   20);
CREATE TABLE YWN4_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YWN4_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUW4', 15,  7.5,  8.5,   10, 'RW4-15',  27,  17,  15,  8.5),
    ('YUW4', 20,   10,   11,   13, 'RW4-20',  34,  22,  20,   11),
    ('YUW4', 25, 12.5, 13.5,   16, 'RW4-25',  42,  27,  25, 13.5),
    ('YUW4', 35, 17.5,   19, 22.5, 'RW4-35',  58,  37,  35,   19);

-- Table set YSN6 (group So): heavy-duty needle rollers, 6 per cassette
----------------------------------------------------------------------------
CREATE TABLE YSN6_Serie (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    Ls    NUMERIC NOT NULL,
    D     NUMERIC NOT NULL,
    TypR  TEXT    NOT NULL
);
INSERT INTO YSN6_Serie (Serie, Gr, a1, a2, AnzR, C, Co, Ls, D, TypR) VALUES
    ('YSN6', 20,    30,    56, 6,   6650,   4290,   80,  10, 'N'),
    ('YSN6', 25,  37.5,    70, 6,   9980,   6440,  100,  13, 'N'),
    ('YSN6', 35,  52.5,    98, 6,  18630,  12010,  140,  19, 'N'),
    ('YSN6', 45,  67.5,   126, 6,  30600,  19730,  180,  26, 'N');
CREATE TABLE YSN6_YT (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b1    NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YSN6_YT (Serie, Gr, b1, h1, B, Best, KBs, Kh9, KBF, Kh3) VALUES
    ('YTS6', 20, 18.5, 12.5,   15, 'KS6-20',  46,  24,  40,   12),
    ('YTS6', 25,   23,   15,   19, 'KS6-25',  56,  29,  50, 14.5),
    ('YTS6', 35,   32,   21,   26, 'KS6-35',  76,  40,  70,   20),
    ('YTS6', 45,   41,   27,   34, 'KS6-45',  96,  51,  90,   25);
CREATE TABLE YSN6_YU (
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL PRIMARY KEY,
    b2    NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    Best  TEXT    NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YSN6_YU (Serie, Gr, b2, h2, B, Best, KB1, Kh1, KBE, Kh3) VALUES
    ('YUS6', 20,   10,   11,   13, 'RS6-20',  34,  22,  20,   11),
    ('YUS6', 25, 12.5, 13.5,   16, 'RS6-25',  42,  27,  25, 13.5),
    ('YUS6', 35, 17.5,   19, 22.5, 'RS6-35',  58,  37,  35,   19),
    ('YUS6', 45, 22.5, 24.5,   29, 'RS6-45',  74,  47,  45, 24.5);

-- Representatives (invented addresses; telephone numbers from the fictitious 555 range)
----------------------------------------------------------------------------
CREATE TABLE Vertreter (
    Name    TEXT NOT NULL,
    Street  TEXT NOT NULL,
    Town    TEXT NOT NULL COLLATE NOCASE,
    Telefon TEXT NOT NULL,
    Telefax TEXT NOT NULL,
    EMail   TEXT NOT NULL
);
INSERT INTO Vertreter (Name, Street, Town, Telefon, Telefax, EMail) VALUES
    ('Technisches Büro Nord GmbH',     'Speicherweg 4',        'Hamburg',    '+49 40 5550141',   '+49 40 5550142',   'nord@example.com'),
    ('Lineartechnik Süd KG',           'Isartalstraße 27',     'München',    '+49 89 5550170',   '+49 89 5550171',   'sued@example.com'),
    ('Führungssysteme Bodensee',       'Seestraße 8',          'Überlingen', '+49 7551 555013',  '+49 7551 555014',  'bodensee@example.com'),
    ('Antriebstechnik West',           'Kaiserplatz 3',        'Aachen',     '+49 241 5550190',  '+49 241 5550191',  'west@example.com'),
    ('Rollenführungen Rheinland',      'Domstraße 55',         'Köln',       '+49 221 5550120',  '+49 221 5550121',  'rheinland@example.com'),
    ('Linear Components Ltd.',         '12 Mill Lane',         'Leeds',      '+44 113 4960345',  '+44 113 4960346',  'uk@example.com'),
    ('Bewegungstechnik Schweiz AG',    'Industriestrasse 19',  'Zürich',     '+41 44 5550160',   '+41 44 5550161',   'ch@example.com');

-- Information about this database, in table order
----------------------------------------------------------------------------
CREATE TABLE Info (
    Name    TEXT NOT NULL,
    Version TEXT NOT NULL,
    Author  TEXT NOT NULL,
    Telefon TEXT NOT NULL,
    EMail   TEXT NOT NULL
);
INSERT INTO Info (Name, Version, Author, Telefon, EMail) VALUES
    ('DBYX sample product database (not a real catalogue)', '2002.2', 'Development',   '+49 30 5550100', 'data@example.com'),
    ('Series YX N/K/R, linear module YW, special design YS', '2002.2', 'Product data', '+49 30 5550101', 'products@example.com'),
    ('Stored special series: 4 templates',                   '2002.1', 'Application',  '+49 30 5550102', 'support@example.com');

-- Stored special series (templates of the special-series screen), joined on IDNr
----------------------------------------------------------------------------
CREATE TABLE YXSonder (
    IDNr  INTEGER NOT NULL PRIMARY KEY,
    Serie TEXT    NOT NULL COLLATE NOCASE,
    Gr    INTEGER NOT NULL,
    C     INTEGER NOT NULL,
    Co    INTEGER NOT NULL,
    D     NUMERIC NOT NULL,
    a1    NUMERIC NOT NULL,
    a2    NUMERIC NOT NULL,
    Ls    NUMERIC NOT NULL,
    AnzR  INTEGER NOT NULL,
    TypR  TEXT    NOT NULL
);
CREATE TABLE YTSonder (
    IDNr  INTEGER NOT NULL PRIMARY KEY,
    Best  TEXT    NOT NULL,
    b1    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    h1    NUMERIC NOT NULL,
    KBs   NUMERIC NOT NULL,
    Kh9   NUMERIC NOT NULL,
    KBF   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
CREATE TABLE YUSonder (
    IDNr  INTEGER NOT NULL PRIMARY KEY,
    Best  TEXT    NOT NULL,
    b2    NUMERIC NOT NULL,
    B     NUMERIC NOT NULL,
    h2    NUMERIC NOT NULL,
    KB1   NUMERIC NOT NULL,
    Kh1   NUMERIC NOT NULL,
    KBE   NUMERIC NOT NULL,
    Kh3   NUMERIC NOT NULL
);
INSERT INTO YXSonder (IDNr, Serie, Gr, C, Co, D, a1, a2, Ls, AnzR, TypR) VALUES
    (1, 'SN4', 20,  4500,  2800, 10, 22.5,  40,  60, 4, 'N'),
    (2, 'SK6', 25,  7300,  4400, 13, 37.5,  70, 100, 6, 'K'),
    (3, 'SN8', 35, 22800, 14600, 19,   65, 126, 175, 8, 'N'),
    (4, 'SK4', 20,  3400,  2000, 10, 22.5,  40,  60, 4, 'K');
INSERT INTO YTSonder (IDNr, Best, b1, B, h1, KBs, Kh9, KBF, Kh3) VALUES
    (1, 'KS-4711', 18.5, 15, 12.5, 46, 24, 40, 12),
    (2, 'KS-4712',   23, 19,   15, 56, 29, 50, 14.5),
    (3, 'KS-4713',   32, 26,   21, 76, 40, 70, 20),
    (4, 'KS-4714', 18.5, 15, 12.5, 46, 24, 40, 12);
INSERT INTO YUSonder (IDNr, Best, b2, B, h2, KB1, Kh1, KBE, Kh3) VALUES
    (1, 'RS-4711',   10,   13,   11, 34, 22, 20, 11),
    (2, 'RS-4712', 12.5,   16, 13.5, 42, 27, 25, 13.5),
    (3, 'RS-4713', 17.5, 22.5,   19, 58, 37, 35, 19),
    (4, 'RS-4714',   10,   13,   11, 34, 22, 20, 11);

COMMIT;
