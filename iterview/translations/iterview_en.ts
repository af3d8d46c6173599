<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>IterationModel</name>
    <message>
        <source>процесс расходится</source>
        <translation>the process diverges</translation>
    </message>
    <message>
        <source>процесс сходится</source>
        <translation>the process converges</translation>
    </message>
    <message>
        <source>за одну итерацию</source>
        <translation>in one iteration</translation>
    </message>
    <message>
        <source>Итерации</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>опорная y = x</source>
        <translation>reference y = x</translation>
    </message>
    <message>
        <source>функция y = −2x</source>
        <translation>function y = −2x</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Демпфирование итераций</source>
        <translation>Damping an iteration</translation>
    </message>
    <message>
        <source>Расходящийся итерационный процесс и его сходящийся демпфированный двойник.</source>
        <translation>A divergent iteration and its convergent damped twin.</translation>
    </message>
</context>
<context>
    <name>SpokenPress</name>
    <message>
        <source>Увеличить</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>это наименьшее значение</source>
        <translation>this is the smallest value</translation>
    </message>
    <message>
        <source>шаг %1: u = %2</source>
        <translation>step %1: u = %2</translation>
    </message>
</context>
<context>
    <name>iterview::FormulaPicture</name>
    <message>
        <source>Формула %1</source>
        <translation>Formula %1</translation>
    </message>
    <message>
        <source>u с индексом k плюс 1 равно f от u с индексом k</source>
        <translation>u sub k plus 1 equals f of u sub k</translation>
    </message>
    <message>
        <source>u с индексом k плюс 1 равно дроби: в числителе f от u с индексом k плюс B, умноженное на u с индексом k, в знаменателе 1 плюс B</source>
        <translation>u sub k plus 1 equals a fraction: the numerator is f of u sub k plus B times u sub k, the denominator is 1 plus B</translation>
    </message>
    <message>
        <source>где B равно b, умноженному на модуль f штрих</source>
        <translation>where B equals b times the absolute value of f prime</translation>
    </message>
    <message>
        <source>где </source>
        <translation>where </translation>
    </message>
</context>
<context>
    <name>iterview::IterWindow</name>
    <message>
        <source>Чёрная прямая y = x, синяя прямая y = −2x и красная ломаная — путь итераций между ними.</source>
        <translation>The black line y = x, the blue line y = −2x and, between them, the red broken line: the path of the iterations.</translation>
    </message>
    <message>
        <source>Сходимость итераций</source>
        <translation>Convergence of iterations</translation>
    </message>
    <message>
        <source>Пробел или Enter нажимает кнопку в фокусе, стрелки выбирают режим расчета. На графике клавиша контекстного меню открывает меню рисунка, Ctrl+C копирует рисунок.</source>
        <translation>Space or Enter presses the focused button, the arrows choose the calculation mode. On the chart the context menu key opens the picture menu, Ctrl+C copies the picture.</translation>
    </message>
    <message>
        <source>              Режим расчета</source>
        <translation>        Calculation mode</translation>
    </message>
    <message>
        <source>автоматический</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>пошаговый</source>
        <translation>step by step</translation>
    </message>
    <message>
        <source>Режим расчета</source>
        <translation>Calculation mode</translation>
    </message>
    <message>
        <source> Старт </source>
        <translation> Start </translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>ШАГ</source>
        <translation>STEP</translation>
    </message>
    <message>
        <source>Страницы</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>График итераций</source>
        <translation>Iteration chart</translation>
    </message>
    <message>
        <source>опорная</source>
        <translation>reference</translation>
    </message>
    <message>
        <source>функция</source>
        <translation>function</translation>
    </message>
    <message>
        <source>Итерации</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Расходящийся итерационный процесс </source>
        <translation>A divergent iterative process </translation>
    </message>
    <message>
        <source>заменяется</source>
        <translation>is replaced</translation>
    </message>
    <message>
        <source>эквивалентным ему сходящимся:</source>
        <translation>by an equivalent convergent one:</translation>
    </message>
    <message>
        <source>Демпфирующий </source>
        <translation>Damping </translation>
    </message>
    <message>
        <source>коэффициент: </source>
        <translation>coefficient: </translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source> Путь итераций ещё не начат.</source>
        <translation> The path of the iterations has not started yet.</translation>
    </message>
    <message>
        <source> Сейчас %1, шагов на графике: %2</source>
        <translation> Now %1, steps on the chart: %2</translation>
    </message>
    <message>
        <source>, последняя точка (%1; %2)</source>
        <translation>, last point (%1; %2)</translation>
    </message>
    <message>
        <source>Пустая страница</source>
        <translation>Empty page</translation>
    </message>
</context>
</TS>
