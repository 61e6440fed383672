#include "files/dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <set>

#include "files/pfad.h"

namespace files {

namespace fs = std::filesystem;

std::string systemFehlerText(int fehlernummer) {
    switch (fehlernummer) {
        case ENOENT: return "Datei nicht gefunden";
        case EACCES:
        case EPERM: return "Dateizugriff verweigert";
        case EROFS: return "Das Dateisystem ist schreibgeschützt";
        case ENOSPC: return "Kein Speicherplatz mehr auf dem Datenträger";
        case EDQUOT: return "Der zugeteilte Speicherplatz ist aufgebraucht";
        case EFBIG: return "Die Datei überschreitet die erlaubte Größe";
        case ENAMETOOLONG: return "Der Dateiname ist zu lang";
        case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis";
        case EISDIR: return "Das ist ein Verzeichnis";
        case ELOOP: return "Zu viele symbolische Verknüpfungen im Pfad";
        case EIO: return "Ein-/Ausgabefehler des Datenträgers";
        case EMFILE:
        case ENFILE: return "Zu viele geöffnete Dateien";
        case EEXIST: return "Die Datei gibt es schon";
        case EBUSY:
        case ETXTBSY: return "Die Datei wird gerade benutzt";
        default: return "Systemfehler Nr. " + std::to_string(fehlernummer);
    }
}

namespace {

// Closes a descriptor on every way out.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
    int loslassen() { return std::exchange(fd, -1); }
};

// What the last failed call of the system says.
Fehler systemFehler() { return Fehler{systemFehlerText(errno)}; }

std::optional<std::string> keineGewoehnlicheDatei(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return std::nullopt;
    return S_ISDIR(st.st_mode) ? "Das ist ein Verzeichnis" : "Das ist keine gewöhnliche Datei";
}

// Fills the buffer from a descriptor as far as the file goes.
Ergebnis<std::size_t> ausLesen(int fd, void* puffer, std::size_t anzahl) {
    auto* ziel = static_cast<char*>(puffer);
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        ssize_t n = ::read(fd, ziel + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemFehler();
        if (n == 0) break;
        gelesen += std::size_t(n);
    }
    return gelesen;
}

Ergebnis<std::string> restLesen(int fd) {
    std::string inhalt;
    char puffer[65536];
    for (;;) {
        auto n = ausLesen(fd, puffer, sizeof puffer);
        if (!n) return Fehler{n.grund()};
        inhalt.append(puffer, *n);
        if (*n < sizeof puffer) return inhalt;
    }
}

}  // namespace

Ergebnis<Lesedatei> Lesedatei::oeffnen(const fs::path& pfad) {
    if (pfad.empty()) return Fehler{"Es wurde kein Dateiname angegeben"};
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    Deskriptor d{::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (d.fd < 0) return systemFehler();
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) return systemFehler();
    if (auto grund = keineGewoehnlicheDatei(st)) return Fehler{*grund};
    return Lesedatei(d.loslassen());
}

Lesedatei::~Lesedatei() {
    if (fd_ >= 0) ::close(fd_);
}

Ergebnis<std::size_t> Lesedatei::lesen(void* puffer, std::size_t anzahl) { return ausLesen(fd_, puffer, anzahl); }

Ergebnis<std::string> Lesedatei::alles() { return restLesen(fd_); }

namespace {

// A file made here, until it is where it belongs; removed on every other way out.
struct NeueDatei {
    fs::path pfad;
    ~NeueDatei() {
        if (!pfad.empty()) ::unlink(pfad.c_str());
    }
};

// A name beside the target that no one else uses: the caller creates it exclusively and tries
// again when it exists.
fs::path zufallsName(const fs::path& ziel) {
    static std::mt19937_64 zufall{std::random_device{}()};
    static const char ziffern[] = "0123456789abcdef";
    std::string anhang;
    for (auto z = zufall(), i = decltype(z)(0); i < 12; ++i, z >>= 4) anhang += ziffern[z & 15];
    // Cut, so that a long target name still leaves room for the additions.
    return ziel.parent_path() / ("." + ziel.filename().string().substr(0, 200) + "." + anhang + ".neu");
}

bool allesSchreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// The file holds exactly these bytes, on the disk.
bool vonVornSchreiben(int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && allesSchreiben(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 &&
           ::fsync(fd) == 0;
}

// Flushes the directory entry of a rename; file systems that cannot are no failure, the file
// itself is complete.
void verzeichnisSichern(const fs::path& verzeichnis) {
    Deskriptor d{::open(verzeichnis.empty() ? "." : verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0) ::fsync(d.fd);
}

std::optional<std::string> schreibschutz(const fs::path& ziel, const struct stat& st) {
    // Root may write anything; a file nobody may write is still meant to stay as it is.
    const std::string geschuetzt = "Die Datei ist schreibgeschützt";
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return geschuetzt;
    if (::access(ziel.c_str(), W_OK) != 0) return errno == EACCES ? geschuetzt : systemFehlerText(errno);
    return std::nullopt;
}

std::string inZeichen(const fs::path& pfad) { return "„" + textAusPfad(pfad) + "“"; }

// The file a save writes: a symbolic link is followed to where it points, also when nothing is
// there yet, so that the link stays.
Ergebnis<fs::path> verknuepfungFolgen(fs::path ziel) {
    std::set<std::pair<dev_t, ino_t>> gesehen;
    struct stat st {};
    while (::lstat(ziel.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (!gesehen.emplace(st.st_dev, st.st_ino).second) return Fehler{"Die symbolische Verknüpfung führt im Kreis"};
        std::error_code ec;
        fs::path wohin = fs::read_symlink(ziel, ec);
        if (ec) return Fehler{systemFehlerText(ec.value())};
        ziel = ziel.parent_path() / wohin;  // an absolute target replaces the whole path
    }
    if (!ziel.has_filename()) return Fehler{"Das ist ein Verzeichnis"};
    return ziel;
}

fs::path sicherungNeben(const fs::path& ziel) { return ziel.parent_path() / (ziel.filename().native() + ".sicherung"); }

Fehler unterbrochen(const fs::path& sicherung) {
    return Fehler{"Ein früheres Speichern dieser Datei wurde unterbrochen, sie kann unvollständig sein; ihren Inhalt "
                  "von davor enthält " +
                  inZeichen(sicherung) +
                  ". Prüfen Sie beide Dateien und löschen Sie danach die Sicherung, erst dann kann wieder gespeichert "
                  "werden"};
}

// Gives the new file the old one's owner and group; false where the saver may not hand a file to
// them.
bool eigentumUebernehmen(int fd, const struct stat& alt) {
    struct stat neu {};
    if (::fstat(fd, &neu) == 0 && neu.st_uid == alt.st_uid && neu.st_gid == alt.st_gid) return true;
    return ::fchown(fd, alt.st_uid, alt.st_gid) == 0;
}

// Writes the bytes into the file itself, for a file a new one could not replace without taking
// it from its owner. First its old bytes go into a copy beside it and reach the disk; the copy is
// removed only once the file is complete, so a crash in between leaves them there, and the next
// save of the file finds the copy and says so.
Ergebnis<> anOrtSchreiben(const fs::path& ziel, const fs::path& kopie, const struct stat& alt, std::string_view bytes) {
    Deskriptor d{::open(ziel.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY)};
    if (d.fd < 0) return systemFehler();
    auto vorher = restLesen(d.fd);
    if (!vorher) return Fehler{vorher.grund()};

    Deskriptor s{::open(kopie.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (s.fd < 0) return errno == EEXIST ? unterbrochen(kopie) : systemFehler();
    NeueDatei sicherung{kopie};
    // Whoever may read the file may read the copy; a group the saver is not in keeps it out.
    mode_t rechte = alt.st_mode & 0666;
    if (::fchown(s.fd, uid_t(-1), alt.st_gid) != 0) rechte &= mode_t(~0070);
    if (::fchmod(s.fd, rechte) != 0 || !allesSchreiben(s.fd, *vorher) || ::fsync(s.fd) != 0 ||
        ::close(s.loslassen()) != 0)
        return systemFehler();
    verzeichnisSichern(ziel.parent_path());

    if (!vonVornSchreiben(d.fd, bytes)) {
        const int fehlernummer = errno;
        if (vonVornSchreiben(d.fd, *vorher)) return Fehler{systemFehlerText(fehlernummer)};
        sicherung.pfad.clear();
        return Fehler{systemFehlerText(fehlernummer) + "; die Datei ist unvollständig, ihren vorigen Inhalt enthält " +
                      inZeichen(kopie)};
    }
    ::unlink(kopie.c_str());
    sicherung.pfad.clear();
    verzeichnisSichern(ziel.parent_path());
    return {};
}

Ergebnis<> ersetzen(const fs::path& ziel, std::string_view bytes, const NamensGeber& neuerName) {
    struct stat alt {};
    bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
    if (vorhanden) {
        if (auto grund = keineGewoehnlicheDatei(alt)) return Fehler{*grund};
        if (auto grund = schreibschutz(ziel, alt)) return Fehler{*grund};
    }
    const fs::path kopie = sicherungNeben(ziel);
    if (struct stat st {}; ::lstat(kopie.c_str(), &st) == 0) return unterbrochen(kopie);

    NeueDatei neu;
    Deskriptor d;
    for (int versuch = 0; versuch < 100 && d.fd < 0; ++versuch) {
        neu.pfad = neuerName(ziel);
        d.fd = ::open(neu.pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (int fehlernummer = errno; d.fd < 0 && fehlernummer != EEXIST) {
            neu.pfad.clear();
            if (fehlernummer == ENOENT) return Fehler{"Verzeichnis nicht gefunden"};
            // Creating a file also needs a free directory entry, not only space.
            if (fehlernummer == ENOSPC) return Fehler{"Keine freien Dateieinträge oder kein Speicherplatz mehr im Dateisystem"};
            return Fehler{systemFehlerText(fehlernummer)};
        }
    }
    if (d.fd < 0) {
        neu.pfad.clear();
        return Fehler{systemFehlerText(EEXIST)};
    }

    if (vorhanden) {
        if (!eigentumUebernehmen(d.fd, alt)) {
            ::close(d.loslassen());
            ::unlink(neu.pfad.c_str());
            neu.pfad.clear();
            return anOrtSchreiben(ziel, kopie, alt, bytes);
        }
        // After the owner: a change of owner clears the set-user and set-group bits.
        if (::fchmod(d.fd, alt.st_mode & 07777) != 0) return systemFehler();
    }
    if (!allesSchreiben(d.fd, bytes) || ::fsync(d.fd) != 0) return systemFehler();
    if (::close(d.loslassen()) != 0) return systemFehler();
    if (::rename(neu.pfad.c_str(), ziel.c_str()) != 0) return systemFehler();
    neu.pfad.clear();
    verzeichnisSichern(ziel.parent_path());
    return {};
}

}  // namespace

fs::path sicherungsPfad(const fs::path& ziel) {
    auto echt = verknuepfungFolgen(ziel);
    return sicherungNeben(echt ? *echt : ziel);
}

Ergebnis<> dateiErsetzen(const fs::path& ziel, std::string_view bytes) {
    return dateiErsetzen(ziel, bytes, zufallsName);
}

Ergebnis<> dateiErsetzen(const fs::path& angegeben, std::string_view bytes, const NamensGeber& neuerName) {
    if (angegeben.empty() || !angegeben.has_filename()) return Fehler{"Es wurde kein Dateiname angegeben"};
    auto ziel = verknuepfungFolgen(angegeben);
    if (!ziel) return Fehler{ziel.grund()};
    auto ersetzt = ersetzen(*ziel, bytes, neuerName);
    if (!ersetzt && *ziel != angegeben) return Fehler{ersetzt.grund() + "; die Verknüpfung zeigt auf " + inZeichen(*ziel)};
    return ersetzt;
}

}  // namespace files
