-- Sample product database (placeholder; the full sample range follows).
CREATE TABLE Einstellung (Beschr TEXT PRIMARY KEY, Wert TEXT);
INSERT INTO Einstellung VALUES ('PrgVers', 'StdVer');
